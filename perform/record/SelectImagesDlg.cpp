/*
 * Shows the given snapshots as thumbnails above OK and Cancel, and answers with the rows picked,
 * which are also the indices into the vector passed in. OK and Cancel lead to accept() and
 * reject(), and accept() consults GetSelection() first.
 */
#include "perform/record/SelectImagesDlg.h"

#include "core/snapshot/Snapshot.h"
#include "perform/record/ThumbList.h"
#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QDialogButtonBox>

CSelectImagesDlg::CSelectImagesDlg(const std::vector<CSnapshot>& images, QSize thumbSize,
                                   const QString& caption, const QString& placementName, QWidget* parent)
    : CPersistDlg(placementName, parent)
    , m_list(new CThumbList)
{
    setWindowTitle(caption);
    m_list->setObjectName("Images");
    m_list->setAccessibleName(caption);
    // This has to come before the loop, because InsertThumb() takes the size of the black picture
    // for a missing thumbnail from the icon size.
    m_list->SetThumbSize(thumbSize, false);
    for (const CSnapshot& image : images)
        m_list->InsertThumb(m_list->count(), image);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSelectImagesDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSelectImagesDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // The size it first opens at is the least it can be made.
    setMinimumSize(sizeHint());
}

std::vector<int> CSelectImagesDlg::GetSelection() const
{
    return m_list->GetSelection();
}

void CSelectImagesDlg::accept()
{
    // An empty selection leaves the dialog open, so acceptance means at least one index.
    if (GetSelection().empty())
        ShowMessage(tr("Select one or more items."));
    else
        CPersistDlg::accept();
}
