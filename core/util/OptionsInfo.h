#pragma once

#include "core/palette/Palette.h"
#include "core/util/Limits.h"

#include <QSize>
#include <QString>

#include <climits>

enum class DocFormat { Project, Snapshot };

/// The options that are plain values, with their defaults.
struct tagBASE_OPTIONS_INFO {
    static constexpr int DefaultNetworkPort = 35321;
    static constexpr int UnlimitedUndo = -1;

    QSize thumbSize = {100, 75};
    double zoomStep = 2;
    double contZoomStep = 1.05;
    int scrollDelta = 20;  ///< In pixels.
    bool threadCountAuto = true;
    int threadCount = 0;  ///< Engines ask GetThreadCount.
    DocFormat defDocFmt = DocFormat::Project;
    bool undoUnlimited = true;
    int undoLevels = UnlimitedUndo;
    bool saveChgsWarn = true;
    bool useSSE2 = true;
    int networkPort = DefaultNetworkPort;
    bool networkPortDefault = true;
    ColorRef gridColor = MakeColorRef(255, 255, 255);
    bool listenServers = false;
    bool cacheImages = true;
    bool saveEscTimes = false;
    bool palFirstBkgnd = false;
    bool palSmoothWrap = true;
    int palExportSize = 256;
    int hueRotation = 60;  ///< In degrees.
    int maxMRUParams = 4;
    int maxMRUPalettes = 4;
    int frameRate = 25;  ///< In Hz.

    bool operator==(const tagBASE_OPTIONS_INFO&) const = default;
};

/// All the program's options, their limits and their stored form. UI thread only.
struct COptionsInfo : tagBASE_OPTIONS_INFO {
    static constexpr Limits<int> ThumbSizeLimits = {2, INT_MAX};
    static constexpr Limits<double> ZoomStepLimits = {1.0000000001, 1e10};  ///< Single and continuous.
    static constexpr Limits<int> ScrollDeltaLimits = {1, 200};
    static constexpr Limits<int> ThreadCountLimits = {1, 256};
    static constexpr Limits<int> UndoLevelsLimits = {0, INT_MAX};
    static constexpr Limits<int> NetworkPortLimits = {1, 65535};
    static constexpr Limits<int> PalExportSizeLimits = {1, INT_MAX};
    static constexpr Limits<int> HueRotationLimits = {-360, 360};
    static constexpr Limits<int> MaxMRULimits = {1, 9};  ///< Parameters and palettes.
    static constexpr Limits<int> FrameRateLimits = {1, 100};

    QString defSnapshot;  ///< The snapshot file that new views start from; empty for the built-in one.

    /// From the settings. What is missing or outside its limits gets its default, and an automatic thread
    /// count becomes the number of processors.
    void Read();
    void Write() const;

    /// How many renderers an engine is to have; never 0.
    int GetThreadCount() const;
    RGBListFlags GetPaletteImportFlags() const { return {palFirstBkgnd, palSmoothWrap}; }

    bool operator==(const COptionsInfo&) const = default;
};
