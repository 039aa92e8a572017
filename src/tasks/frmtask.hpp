#pragma once

#include "shell/navigator.hpp"
#include "shell/qtplaceholder.hpp"
#include "shell/services.hpp"

namespace ostrel {

class frmtask : public PlaceholderScreen {
public:
    frmtask(Services&, Navigator&, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("frmtask"), QStringLiteral("TASK"), parent) {}
};

} // namespace ostrel
