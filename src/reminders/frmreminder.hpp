#pragma once

#include "shell/navigator.hpp"
#include "shell/qtplaceholder.hpp"
#include "shell/services.hpp"

namespace ostrel {

class frmReminder : public PlaceholderScreen {
public:
    frmReminder(Services&, Navigator&, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("frmReminder"), QStringLiteral("REMINDER"), parent) {}
};

} // namespace ostrel
