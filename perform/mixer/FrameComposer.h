#pragma once

#include "core/image/Dib.h"

#include <QPoint>

class CTweenEngine;

/// Makes the mixer's frames of the escape times that the engines hold. It allocates only when the size
/// changes. UI thread only.
class CFrameComposer {
public:
    struct Source {
        CTweenEngine* engine = nullptr;
        QPoint origin = {};  ///< Of the mirrored window.
    };

    /// The size of the frames for an image: in the mirror, that of a quadrant.
    static QSize GetFrameSize(QSize imageSize, bool mirror);

    /// The first source alone, or that far faded to the second. The 32-bit frame lasts until the next call.
    /// Null when a source has no escape times of that size, or memory is short.
    const CDib* Compose(QSize imageSize, bool mirror, Source first, Source second = {nullptr, {}},
                        double faderPos = 0);

private:
    static bool RenderChannel(CDib& image, QSize size, bool mirror, Source source);

    CDib m_first;
    CDib m_second;
};
