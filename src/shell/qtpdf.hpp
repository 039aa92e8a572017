// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"
#include "store/notice.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ostrel {

// Renders a report page with Qt's own text engine into an A4 PDF file, its
// colours printed as they are, with no browser involved. The file is written
// whole or not at all. Nothing when written, otherwise the message to show.
std::optional<Notice> WritePdf(const std::string& page, const std::filesystem::path& file,
                               const std::string& title);

// "Daily-2026-12-15.pdf" for ("Daily", "2026/12/15").
std::string PdfFileName(const std::string& kind, const std::string& date);

// What "Save as PDF" does on a screen: asks where to save the page (the data
// folder and `fileName` offered), writes it and opens it. Nothing happens
// when the user cancels; a failure is shown.
void SaveAsPdf(Services& services, const std::string& page, const std::string& fileName,
               const std::string& title);

} // namespace ostrel
