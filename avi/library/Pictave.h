// The AVI writer library. A handle is used by one thread at a time; the compression dialog needs the UI
// thread. Texts are UTF-8.
#pragma once

#include "avi/PictaveTypes.h"
#include "avi/VideoComprState.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

class CAviWriter;
using CPictaveHandle = CAviWriter*;

/// The step that failed. Callers may keep these numbers, so those of steps that can't fail here stay too.
enum class PictaveError : int32_t {
    None,
    Initialize,
    CreateGraph,
    GetMediaControl,
    GetMediaEvent,
    CreateSource,
    CreateMux,
    CreateFileWriter,
    AddSource,
    AddCompressor,
    AddMux,
    AddFileWriter,
    GetFrameInterface,
    SetParms,
    GetPin,
    ConnectCompressor,
    ConnectMux,
    ConnectFileWriter,
    GetFileSink,
    SetFileName,
    RunGraph,
    StopGraph,
    AddFrame,
};

extern "C" {

/// Null when there is no memory.
CPictaveHandle PictaveCreate();
/// Completes an open file first. Ignores null.
void PictaveDestroy(CPictaveHandle handle);

/// Completes an open file, then begins a new one with the compressor that the user chooses or, without the
/// dialog, the stored one. The new file is written beside the path, and an older file there is replaced
/// only when the new one is closed whole with at least one frame. False with no error means that the user
/// cancelled.
bool PictaveOpen(CPictaveHandle handle, const tagPICTAVE_PARMS& parms, const char* path, bool showDialog);
bool PictaveAddFrame(CPictaveHandle handle, const tagPICTAVE_BITMAP* bitmap);
/// False when the file could not be completed, which leaves any older file as it was; true when none was
/// open.
bool PictaveClose(CPictaveHandle handle);
bool PictaveIsCompressed(CPictaveHandle handle);

/// The last failure since the last open or close began. `result`, which may be null, receives its cause.
PictaveError PictaveGetLastError(CPictaveHandle handle, int32_t* result);
/// The same as two texts. Each buffer has `size` bytes; a longer text is cut.
void PictaveGetLastErrorString(CPictaveHandle handle, char* errorText, char* resultText, size_t size);

void PictaveGetComprState(CPictaveHandle handle, char* name, size_t nameSize,
                          CVideoComprState::tagPARMS& parms, QByteArray& codecState);
void PictaveSetComprState(CPictaveHandle handle, const char* name, const CVideoComprState::tagPARMS& parms,
                          const QByteArray& codecState);
}
