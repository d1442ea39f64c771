/*
 * Clears the button box's focus proxy, so that Tab reaches every button.
 */
#include "controls/dialogs/ButtonBoxTabs.h"

#include <QDialogButtonBox>

void TabThroughAllButtons(QDialogButtonBox& box)
{
    box.setFocusProxy(nullptr);
}
