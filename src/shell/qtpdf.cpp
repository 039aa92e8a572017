// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtpdf.hpp"

#include "shell/qtlanguage.hpp"

#include "shell/qttext.hpp"
#include "shell/qtwaitcursor.hpp"
#include "store/utf8text.hpp"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

namespace ostrel {

namespace {

// What goes into the file as text: a sequence that is not UTF-8 becomes U+FFFD
// by the rule the calendar and the pages follow.
QString fileText(const std::string& text) {
    return qs(ValidUtf8(text));
}

} // namespace

std::optional<Notice> WritePdf(const std::string& page, const std::filesystem::path& file,
                               const std::string& title) {
    // Browsers read a bare "bgcolor=FFFFFF" as a colour; Qt wants the "#".
    QString html = fileText(page);
    static const QRegularExpression bareColour(QStringLiteral("(bgcolor=)([0-9A-Fa-f]{6})(?=[\\s>])"),
                                               QRegularExpression::CaseInsensitiveOption);
    html.replace(bareColour, QStringLiteral("\\1#\\2"));

    QSaveFile out(qs(file.string()));
    auto failed = [&](const QString& reason) {
        return Notice{
            FillIn(QCoreApplication::translate("ostrel::pdf", "The PDF file could not be written to %1: %2."),
                   {file.string(), toStd(reason)}),
            PromptIcon::Error};
    };
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    {
        QPdfWriter writer(&out);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        writer.setTitle(fileText(title));
        writer.setCreator(QStringLiteral("Ostrel"));
        QTextDocument document;
        document.setHtml(html);
        // Laid out on the page as it is, at the screen's 96 pixels to the
        // inch, rather than with the 2 cm margins print() adds to a document
        // without a page size.
        const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
        document.setPageSize(QSizeF(page.width() * 96 / 72, page.height() * 96 / 72));
        document.print(&writer);
    }
    if (!out.commit())
        return failed(out.errorString());
    return std::nullopt;
}

std::string PdfFileName(const std::string& kind, const std::string& date) {
    std::string name = kind + "-" + date + ".pdf";
    for (char& c : name)
        if (c == '/')
            c = '-';
    return name;
}

void SaveAsPdf(Services& services, const std::string& page, const std::string& fileName,
               const std::string& title) {
    const std::filesystem::path suggested = services.session.file().parent_path() / fileName;
    const std::optional<std::filesystem::path> file = services.prompt.saveFileName(
        toStd(QCoreApplication::translate("ostrel::pdf", "Save as PDF")), suggested,
        toStd(QCoreApplication::translate("ostrel::pdf", "PDF files (*.pdf)")));
    if (!file)
        return;
    std::optional<Notice> failed;
    {
        const WaitCursor waiting;
        failed = WritePdf(page, *file, title);
    }
    if (failed) {
        services.prompt.show(*failed);
        return;
    }
    if (!services.launcher.openFile(*file))
        services.prompt.show(
            Notice{FillIn(QCoreApplication::translate(
                              "ostrel::pdf", "The PDF file was saved as %1, but no program could open it."),
                          {file->string()}),
                   PromptIcon::Information});
}

} // namespace ostrel
