// SPDX-License-Identifier: GPL-3.0-or-later
// A message in parts reads in English exactly as the text built in one piece,
// keeps its values apart from its templates, and reaches the prompt whole.
#include "shell/prompt.hpp"
#include "store/database.hpp"
#include "store/inputchecks.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(MessageTest, EnglishFillsEveryPlaceWithItsPartAsItIs) {
    const struct {
        Message message;
        std::string english;
    } cases[] = {
        {Say("The backup of %1 was restored."), "The backup of %1 was restored."},
        {Say("The backup of %1 was restored.", {std::string("2026/12/01")}),
         "The backup of 2026/12/01 was restored."},
        // A value that looks like a place is put in as it is, never filled again.
        {Say("%1 in %2", {std::string("%2 and %1"), std::string("x")}), "%2 and %1 in x"},
        // A part of its own is filled first; places beyond the parts stay.
        {Say("%1\n%2 %3", {Say("Nothing was deleted."), Say("The table %1 is full.", {std::string("task")})}),
         "Nothing was deleted.\nThe table task is full. %3"},
        {Say("100% of %1", {std::string("it")}), "100% of it"},
        {Joined({Say(" Day=%1", {std::string("Monday")}), Message(std::string()), Say(" Time=%1")}),
         " Day=Monday Time=%1"},
        {Message(std::string("%1 stays")), "%1 stays"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.message.english(), c.english) << c.english;
    EXPECT_EQ(FillPlaces("%1%2%10", {"a", "b"}), "ab"
                                                 "a0");
}

TEST(MessageTest, ANoticeShowsItsMessageOnlyWhileItReadsAsItsText) {
    Notice told = *LengthNotice(std::string(6, 'x'), 5, "The name");
    EXPECT_EQ(told.text, "The name may be at most 5 characters long.");
    EXPECT_EQ(told.shown(),
              Say("%1 may be at most %2 characters long.", {Say("The name"), std::string("5")}));
    // Told equal to a notice of the same text, parts or not.
    EXPECT_EQ(told, (Notice{"The name may be at most 5 characters long.", PromptIcon::Information}));
    // Joined with another, both keep their parts.
    std::optional<Notice> all = told;
    AppendNotice(all, Notice{"Please enter User.", PromptIcon::Error});
    EXPECT_EQ(all->text, "The name may be at most 5 characters long.\nPlease enter User.");
    EXPECT_EQ(all->shown().english(), all->text);
    EXPECT_EQ(all->shown().parts.size(), 2U);
    // A text changed by hand is shown as it now reads, as a whole.
    told.text += " Really.";
    EXPECT_EQ(told.shown(), Say("The name may be at most 5 characters long. Really."));
}

TEST(MessageTest, AnErrorCarriesItsMessageAndAnyOtherErrorItsText) {
    const DbError table(
        Say("The table %1 has used up its key numbers: no row can be added.", {std::string("task")}),
        DbError::Kind::Full);
    EXPECT_STREQ(table.what(), "The table task has used up its key numbers: no row can be added.");
    EXPECT_EQ(MessageOf(table).parts.size(), 1U);
    EXPECT_EQ(MessageOf(DbError("database is locked")), Say("database is locked"));
    EXPECT_EQ(MessageOf(std::runtime_error("bad")), Say("bad"));
    const Notice notice = NothingChanged("Nothing was deleted.", table);
    EXPECT_EQ(notice.text,
              "Nothing was deleted.\nThe table task has used up its key numbers: no row can be added.");
    EXPECT_EQ(notice.shown().parts.at(1), MessageOf(table));
}

// What a prompt is handed: the parts, for a screen to translate.
class PartsPrompt : public Prompt {
public:
    void message(const std::string& text, PromptIcon, const std::string&) override { texts.push_back(text); }
    bool question(const std::string& text, const std::string&) override {
        texts.push_back(text);
        return true;
    }
    void say(const Message& text, PromptIcon icon, const std::string& title) override {
        said.push_back(text);
        Prompt::say(text, icon, title);
    }
    bool confirm(const Message& text, const std::string& title) override {
        said.push_back(text);
        return Prompt::confirm(text, title);
    }
    std::vector<Message> said;
    std::vector<std::string> texts;
};

TEST(MessageTest, ThePromptIsHandedTheMessageAndSaysTheEnglishByDefault) {
    PartsPrompt prompt;
    const Notice notice =
        Tell(Say("Restore the backup of %1?", {std::string("2026/12/01")}), PromptIcon::None);
    prompt.show(notice);
    EXPECT_TRUE(prompt.ask(notice));
    ASSERT_EQ(prompt.said.size(), 2U);
    EXPECT_EQ(prompt.said[0], notice.message);
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{"Restore the backup of 2026/12/01?",
                                                      "Restore the backup of 2026/12/01?"}));
}

} // namespace
} // namespace ostrel
