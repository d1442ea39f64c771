/*
 * Packs the system's error numbers into a band of Result values and turns a Result into a
 * sentence. ResultFromErrno and GetResultText share the two constants of the band, so they must
 * agree on its bounds. Named values get their text from the table, and whatever is in neither
 * place is shown as a number.
 */
#include "avi/graph/base/Result.h"

#include <QCoreApplication>

#include <system_error>

namespace {

// The band runs from -0x10001 to -0x10FFF, for the error numbers 1 to 4095. That is far below the
// named values, which end at -20, and all of it counts as failed.
constexpr int32_t SystemBase = -0x10000;
constexpr int32_t SystemCount = 0x1000;

// The macro only marks the texts for translation. They are translated at each lookup under the
// same context, "Result", so the language in use at that moment applies. A named value without a
// row falls through to the unknown error.
constexpr struct {
    Result result;
    const char* text;
} Texts[] = {
    {Result::Ok, QT_TRANSLATE_NOOP("Result", "The operation completed successfully.")},
    {Result::Fail, QT_TRANSLATE_NOOP("Result", "The operation failed.")},
    {Result::InvalidArg, QT_TRANSLATE_NOOP("Result", "The image size, depth or setting is not valid.")},
    {Result::OutOfMemory, QT_TRANSLATE_NOOP("Result", "There is not enough memory.")},
    {Result::NotImplemented, QT_TRANSLATE_NOOP("Result", "The compressor has no such setting.")},
    {Result::NoInterface, QT_TRANSLATE_NOOP("Result", "The filter has no such interface.")},
    {Result::ClassNotRegistered, QT_TRANSLATE_NOOP("Result", "The filter is not registered.")},
    {Result::ClassNotAvailable, QT_TRANSLATE_NOOP("Result", "The module does not hold the filter.")},
    {Result::ModuleNotLoaded, QT_TRANSLATE_NOOP("Result", "The filter's module is missing or damaged.")},
    {Result::NotConnected, QT_TRANSLATE_NOOP("Result", "The filters are not connected.")},
    {Result::NotRunning, QT_TRANSLATE_NOOP("Result", "No movie file is open.")},
    {Result::TypeNotAccepted,
     QT_TRANSLATE_NOOP("Result", "The image size or the settings are not supported.")},
    {Result::FrameRateNotAccepted, QT_TRANSLATE_NOOP("Result", "An AVI file can't have this frame rate.")},
    {Result::CompressorNotFound, QT_TRANSLATE_NOOP("Result", "The compressor is not installed.")},
    {Result::BadCompressorState, QT_TRANSLATE_NOOP("Result", "The compressor's configuration is not valid.")},
    {Result::CodecFailed, QT_TRANSLATE_NOOP("Result", "The video could not be encoded.")},
    {Result::NotRegularFile, QT_TRANSLATE_NOOP("Result", "The path does not name a regular file.")},
    {Result::NoUserInterface, QT_TRANSLATE_NOOP("Result", "The program can't show dialogs.")},
    {Result::TooManyBFrames,
     QT_TRANSLATE_NOOP("Result", "This compressor allows no more than 16 B frames in a "
                                 "row, so it needs more P Frames Per Key.")},
    {Result::TooManyPFrames,
     QT_TRANSLATE_NOOP("Result",
                       "P Frames Per Key must be less than Key Frame Every, as only the frames between "
                       "two key frames can be P frames.")},
    {Result::KeyFramesTooFarApart,
     QT_TRANSLATE_NOOP("Result",
                       "This compressor puts key frames no more than 600 frames apart, or 584 with B "
                       "frames, so it needs a smaller Key Frame Every.")},
};

}  // namespace

Result ResultFromErrno(int errorNumber)
{
    // Error number 2 becomes -65538. Zero, negative and too large numbers become Fail, so a call
    // that failed without setting errno is not taken for a success.
    return errorNumber > 0 && errorNumber < SystemCount ? Result{SystemBase - errorNumber} : Result::Fail;
}

QString GetResultText(Result result)
{
    for (const auto& row : Texts) {
        if (row.result == result)
            return QCoreApplication::translate("Result", row.text);
    }
    const auto value = static_cast<int32_t>(result);
    // Undoes the packing, with both bounds exclusive: -65538 gives -65536 + 65538 = 2 again. The
    // message comes from the C++ library, not from the program's translations.
    if (value < SystemBase && value > SystemBase - SystemCount)
        return QString::fromStdString(std::generic_category().message(SystemBase - value)) + '.';
    // Unsigned, so that a negative value shows its bit pattern in eight digits: -21 appears as
    // 0xffffffeb.
    return QCoreApplication::translate("Result", "Unknown error 0x%1.")
        .arg(static_cast<uint32_t>(value), 8, 16, QChar('0'));
}
