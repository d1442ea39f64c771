#pragma once

#include <QMdiSubWindow>

#include <functional>
#include <memory>

class CVelmorinDoc;
class CVelmorinView;

/// The window around one document's view. It owns both. UI thread only.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    /// `mayClose` is asked whenever the window is to be closed.
    CChildFrame(std::unique_ptr<CVelmorinDoc> document, std::function<bool(CVelmorinView&)> mayClose);
    ~CChildFrame() override;

    CVelmorinDoc& GetDocument() const { return *m_document; }
    CVelmorinView& GetView() const { return *m_view; }

    /// Shows a new window. The only one is maximised if the last one to close was.
    void ActivateFrame(bool isOnly);
    /// Takes the title bar and the borders away, or gives them back.
    void SetFrameless(bool frameless);

    QSize sizeHint() const override;

signals:
    /// The window is hidden, and will be deleted.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CVelmorinDoc> m_document;
    std::unique_ptr<CVelmorinView> m_view;
    std::function<bool(CVelmorinView&)> m_mayClose;
};
