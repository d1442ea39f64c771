#pragma once

#include "docview/view/print/ImagePrinter.h"

#include <QObject>

class CFrameServices;
class CVelmorinView;

/// Print, Print Preview and Print Setup, and printing from the command line. UI thread only.
class CPrintFeature : public QObject {
    Q_OBJECT

public:
    explicit CPrintFeature(CFrameServices& services);

private:
    void PrintAndExit(CVelmorinView& view, const QString& printerName);
    bool WaitForImage(CVelmorinView& view);

    CFrameServices& m_services;
    CImagePrinter m_printer;
};
