#pragma once

class QDialogButtonBox;

/// Lets Tab visit every button of the box, in the order they were added. The box makes the button that it
/// shows first its focus proxy, and Tab goes from that button straight out of the box, past any added before
/// it. Call it once the last button is in. UI thread only.
void TabThroughAllButtons(QDialogButtonBox& box);
