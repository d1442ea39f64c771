#pragma once

class CSnapshot;

/// Lists the snapshot's parameters in a box that stays open. UI thread only.
void ShowSnapshotProperties(const CSnapshot& snapshot);
