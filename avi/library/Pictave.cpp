/*
 * Wraps CAviWriter in plain functions that take the object's pointer as their handle and convert
 * texts between UTF-8 and QString. Apart from creation and destruction, these functions use the
 * handle without testing it for null.
 */
#include "avi/library/Pictave.h"

#include "avi/library/AviWriter.h"

#include <QCoreApplication>

#include <new>

namespace {

// Cuts by bytes and always ends the text with a zero if there is room for one: with a size of 8,
// "Success." becomes "Success". A size of 0 leaves the buffer untouched.
void CopyText(char* buffer, size_t size, const QString& text)
{
    if (size > 0)
        qstrncpy(buffer, text.toUtf8().constData(), size);
}

}  // namespace

CPictaveHandle PictaveCreate()
{
    return new (std::nothrow) CAviWriter;
}

void PictaveDestroy(CPictaveHandle handle)
{
    delete handle;
}

bool PictaveOpen(CPictaveHandle handle, const tagPICTAVE_PARMS& parms, const char* path, bool showDialog)
{
    return handle->Open(parms, QString::fromUtf8(path), showDialog);
}

bool PictaveAddFrame(CPictaveHandle handle, const tagPICTAVE_BITMAP* bitmap)
{
    return handle->AddFrame(bitmap);
}

bool PictaveClose(CPictaveHandle handle)
{
    return handle->Close();
}

// Answers from the list's selection, which storing a state does not change; a stored name takes
// effect at the next open.
bool PictaveIsCompressed(CPictaveHandle handle)
{
    return handle->IsCompressed();
}

PictaveError PictaveGetLastError(CPictaveHandle handle, int32_t* result)
{
    if (result)
        *result = static_cast<int32_t>(handle->GetLastResult());
    return handle->GetLastError();
}

void PictaveGetLastErrorString(CPictaveHandle handle, char* errorText, char* resultText, size_t size)
{
    CopyText(errorText, size, handle->GetLastErrorText());
    const Result result = handle->GetLastResult();
    // Only the stored state names a compressor that is looked for.
    CopyText(resultText, size,
             result == Result::CompressorNotFound
                 ? QCoreApplication::translate("Result", "The compressor %1 is not installed.")
                       .arg(handle->GetComprState().name)
                 : GetResultText(result));
}

void PictaveGetComprState(CPictaveHandle handle, char* name, size_t nameSize,
                          CVideoComprState::tagPARMS& parms, QByteArray& codecState)
{
    const CVideoComprState& state = handle->GetComprState();
    CopyText(name, nameSize, state.name);
    parms = state.parms;
    codecState = state.codecState;
}

// Nothing is checked here. A name that is not installed shows up when a file is opened without the
// dialog, as AddCompressor with the cause CompressorNotFound.
void PictaveSetComprState(CPictaveHandle handle, const char* name, const CVideoComprState::tagPARMS& parms,
                          const QByteArray& codecState)
{
    handle->SetComprState({QString::fromUtf8(name), codecState, parms});
}
