/*
 * Blends one bitmap into another of the same size and depth, byte by byte, with two weights that
 * add up to 512. Blocks of 16 bytes go through SSE2 and the rest through plain arithmetic that
 * rounds the same way, so no seam shows between them.
 */
#include "docview/view/Crossfade.h"

#include "core/image/Dib.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace {

/// Multiplies 16 bytes by a weight. Scaled up by 128, a byte times 512ths is the high word of the product.
__m128i Weigh(const uint8_t* bytes, __m128i weight)
{
    constexpr int ScaleShift = 7;
    const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i zero = _mm_setzero_si128();
    // A byte of 200 becomes 25600; times a weight of 256, the high word is 100, just as 200 * 256
    // / 512. Even 255 scales to 32640, which fits 16 bits.
    const __m128i low = _mm_slli_epi16(_mm_unpacklo_epi8(packed, zero), ScaleShift);
    const __m128i high = _mm_slli_epi16(_mm_unpackhi_epi8(packed, zero), ScaleShift);
    return _mm_packus_epi16(_mm_mulhi_epu16(low, weight), _mm_mulhi_epu16(high, weight));
}

}  // namespace

int ToFadeWeight(double position)
{
    // Positions outside 0 to 1 are clamped, so neither weight can turn negative.
    return static_cast<int>(std::clamp<long>(std::lrint(position * FullFadeWeight), 0, FullFadeWeight));
}

bool Crossfade(CDib& target, const CDib& source, double position)
{
    if (target.GetSize() != source.GetSize() || target.GetBitCount() != source.GetBitCount())
        return false;

    const int sourceWeight = ToFadeWeight(position);
    const int targetWeight = FullFadeWeight - sourceWeight;
    const __m128i sourceWeights = _mm_set1_epi16(static_cast<short>(sourceWeight));
    const __m128i targetWeights = _mm_set1_epi16(static_cast<short>(targetWeight));
    const uint8_t* from = source.GetBits().data();
    uint8_t* to = target.GetBits().data();
    const size_t size = target.GetBits().size();

    size_t i = 0;
    // Adding to i, instead of subtracting from the unsigned size, keeps bitmaps under 16 bytes
    // from wrapping around.
    for (; i + sizeof(__m128i) <= size; i += sizeof(__m128i)) {
        const __m128i sum = _mm_adds_epu8(Weigh(from + i, sourceWeights), Weigh(to + i, targetWeights));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), sum);
    }
    for (; i < size; ++i)
        to[i] = from[i] * sourceWeight / FullFadeWeight + to[i] * targetWeight / FullFadeWeight;
    return true;
}
