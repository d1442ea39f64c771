/*
 * Renders one or two engines into 32-bit images of the frame size and fades the second into the
 * first. The result is m_first itself, which the next Compose overwrites.
 */
#include "perform/mixer/FrameComposer.h"

#include "docview/view/Crossfade.h"
#include "docview/view/TweenEngine.h"

QSize CFrameComposer::GetFrameSize(QSize imageSize, bool mirror)
{
    // Halves round down: 1921 x 1080 gives 960 x 540.
    return mirror ? QSize(imageSize.width() / 2, imageSize.height() / 2) : imageSize;
}

const CDib* CFrameComposer::Compose(QSize imageSize, bool mirror, Source first, Source second,
                                    double faderPos)
{
    const QSize size = GetFrameSize(imageSize, mirror);
    if (!RenderChannel(m_first, size, mirror, first))
        return nullptr;
    // Without a second engine there is no fade, and neither m_second nor faderPos is used.
    if (second.engine &&
        !(RenderChannel(m_second, size, mirror, second) && Crossfade(m_first, m_second, faderPos)))
        return nullptr;
    return &m_first;
}

bool CFrameComposer::RenderChannel(CDib& image, QSize size, bool mirror, Source source)
{
    constexpr int BitCount = 32;
    return (image.GetSize() == size || image.Create(size.width(), size.height(), BitCount)) &&
           source.engine->MapToDib(image, mirror, source.origin);
}
