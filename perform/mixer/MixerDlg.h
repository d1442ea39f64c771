#pragma once

#include "perform/mixer/MixerInfo.h"

#include <QTabWidget>

#include <functional>

class CMixer;
class CMixMainDlg;
class CVelmorinView;

/// The mixer's sheet of three pages, and its files. The pages follow the mixer, so whoever else changes a
/// setting tells just that. UI thread only.
class CMixerDlg : public QTabWidget {
    Q_OBJECT

public:
    /// Opens or activates a document, and returns its view; null after a message.
    using DocumentOpener = std::function<CVelmorinView*(const QString& path)>;

    /// The mixer must outlive it.
    CMixerDlg(CMixer& mixer, DocumentOpener openDocument);

    CMixMainDlg& GetMainPage() const { return *m_main; }

    void SetInfo(const tagMIXER_INFO& info);
    void RestoreDefaults() { SetInfo({}); }
    /// Also opens the channels' documents.
    void ApplyFileInfo(const CMixerInfo& info);
    CMixerInfo GetFileInfo() const;

    // For MIDI: x is a place on the setting's slider, from 0 at the left to 1 at the right.
    void SetAutofadeTimeNormalized(double x);
    void SetPalTweenTimeNormalized(double x);
    void SetTempoNormalized(int channel, double x);
    void SetDampingNormalized(int channel, double x);
    void SetPongSpeedNormalized(int channel, double x);
    void SetLissaSpeedNormalized(int channel, double x);
    void SetLissaPhaseNormalized(int channel, double x);

private:
    void OnOpen();
    void OnSave();
    QString AskPath(bool save);

    CMixer& m_mixer;
    DocumentOpener m_openDocument;
    CMixMainDlg* m_main;
    QString m_folder;
};
