#pragma once

#include "shell/navigator.hpp"
#include "shell/qtplaceholder.hpp"
#include "shell/services.hpp"

namespace ostrel {

class frmschedule : public PlaceholderScreen {
public:
    frmschedule(Services&, Navigator&, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("frmschedule"), QStringLiteral("SCHEDULE"), parent) {}
};

} // namespace ostrel
