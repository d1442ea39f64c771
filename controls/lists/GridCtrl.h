#pragma once

#include "controls/lists/PopupEnd.h"

#include <QTableWidget>

#include <optional>

/// A table whose cells, but for the first column, are edited in place. A click or F2 starts an editing pass,
/// Tab carries it from row to row, and the derived class hears of it through the hooks. UI thread only.
class CGridCtrl : public QTableWidget {
    Q_OBJECT

public:
    explicit CGridCtrl(QWidget* parent = nullptr);
    ~CGridCtrl() override;  ///< Drops an open edit without calling a hook.

    QString GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const QString& text);

    void BeginEdit(int row, int column);
    void EndEdit(PopupEnd how);                      ///< Nothing when no editor is open.
    QWidget* GetEditor() const { return m_editor; }  ///< A CPopupEdit, a CPopupCombo or null.

protected:
    virtual void OnBeginEdit() {}
    /// The text is in the cell already. False opens the editor on it again.
    virtual bool AcceptCellText(int row, int column, const QString& text);
    virtual void OnEndEdit(bool modified);  ///< Modified: some cell of the pass was accepted.
    /// The entries of the row's drop-down list, in the order to show; none for an edit box.
    virtual QStringList GetCellChoices(int row) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateEditorGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditCell(int row);
    void OpenEditor();
    std::optional<QString> CloseEditor();

    QWidget* m_editor = nullptr;
    int m_row = 0;
    int m_column = 0;
    QString m_startText;
    std::optional<QString> m_refusedText;
    bool m_modified = false;
};
