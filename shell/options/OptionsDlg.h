#pragma once

#include "core/util/OptionsInfo.h"

#include <QDialog>

#include <map>

class COptionsPage;
class QTabWidget;
struct CFolders;

/// The pages, in the order of their tabs.
enum class OptionsPage { General, Document, Navigation, Engine, Palette, Network, Output, Midi };

/// The options sheet, and the live options, which it reads from the settings when it is made. They change
/// only when the user accepts the sheet, and are then written at once, and once more when the sheet is
/// destroyed. UI thread only.
class COptionsDlg : public QDialog, public COptionsInfo {
    Q_OBJECT

public:
    COptionsDlg(CFolders& folders, QWidget* parent);
    ~COptionsDlg() override;

    /// For a feature's constructor. The page stays the feature's.
    void AddPage(OptionsPage id, COptionsPage& page);

    /// False when the user cancelled.
    bool DoModal();

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

signals:
    /// The user restored the defaults: for settings that belong to no page.
    void DefaultsRestored();

private:
    void OnPageChanged();
    void OnResetAll();
    bool StorePage();
    void Commit();

    QTabWidget* m_tabs;
    std::map<OptionsPage, COptionsPage*> m_pages;
    COptionsPage* m_shownPage = nullptr;  ///< Null while the sheet is closed.
    COptionsInfo m_edited;                ///< With the values of every page but that one.
};
