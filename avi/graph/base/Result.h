// What an operation of a filter or of the graph answers. Any thread.
#pragma once

#include <QString>

#include <cstdint>

/// Negative values are failures. Besides those named here there is one for each error number of the system.
enum class Result : int32_t {
    Ok = 0,
    False = 1,
    NoMoreItems = 2,
    Fail = -1,
    InvalidArg = -2,
    OutOfMemory = -3,
    NotImplemented = -4,
    NoInterface = -5,
    ClassNotRegistered = -6,
    ClassNotAvailable = -7,
    ModuleNotLoaded = -8,
    NotConnected = -9,
    NotRunning = -10,
    TypeNotAccepted = -11,
    FrameRateNotAccepted = -12,
    CompressorNotFound = -13,
    BadCompressorState = -14,
    CodecFailed = -15,
    NotRegularFile = -16,
    NoUserInterface = -17,
    TooManyBFrames = -18,
    TooManyPFrames = -19,
    KeyFramesTooFarApart = -20,
};

inline bool Failed(Result result)
{
    return static_cast<int32_t>(result) < 0;
}

Result ResultFromErrno(int errorNumber);

/// A sentence for the user; "Unknown error 0x...." for a value that has none.
QString GetResultText(Result result);
