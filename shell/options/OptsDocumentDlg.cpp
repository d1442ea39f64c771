/*
 * Builds the page for the thumbnail size, the default document format and the warning about
 * unsaved files. Everything lives in the options record, so binding the controls is all that is
 * needed.
 */
#include "shell/options/OptsDocumentDlg.h"

#include <QFormLayout>
#include <QRadioButton>

COptsDocumentDlg::COptsDocumentDlg()
    : COptionsPage("Document", tr("Document"))
{
    // The two sides lie inside a QSize, which no pointer to a member of the record reaches, so
    // functions yield references to them.
    const auto width = [](COptionsInfo& options) -> int& { return options.thumbSize.rwidth(); };
    const auto height = [](COptionsInfo& options) -> int& { return options.thumbSize.rheight(); };
    BeginGroup(tr("Thumbnail size"));
    AddInt("ThumbWidth", tr("&Width:"), width, COptionsInfo::ThumbSizeLimits, tr("pixels"));
    AddInt("ThumbHeight", tr("&Height:"), height, COptionsInfo::ThumbSizeLimits, tr("pixels"));
    BeginGroup(tr("Default format"));
    AddDefaultFormat();
    EndGroup();
    AddCheck("SaveChgsWarn", tr("Warn before &closing unsaved file"), &COptionsInfo::saveChgsWarn);
}

void COptsDocumentDlg::AddDefaultFormat()
{
    auto* project = new QRadioButton(tr("&Project"));
    project->setObjectName("FormatProject");
    auto* snapshot = new QRadioButton(tr("&Snapshot"));
    snapshot->setObjectName("FormatSnapshot");
    Form().addRow(project);
    Form().addRow(snapshot);
    Bind(
        [=](COptionsInfo& options) {
            (options.defDocFmt == DocFormat::Project ? project : snapshot)->setChecked(true);
        },
        [=](COptionsInfo& options) {
            // Radio buttons with one parent exclude each other, so the state of one tells both.
            options.defDocFmt = project->isChecked() ? DocFormat::Project : DocFormat::Snapshot;
            return true;
        });
}
