#include "net/servers/FindServersDlg.h"

#include "controls/dialogs/ProgressDlg.h"
#include "controls/dialogs/StatusMsg.h"
#include "net/servers/EntryLayout.h"
#include "platform/Exception.h"
#include "platform/Prompts.h"
#include "platform/Settings.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr char MethodValue[] = "FSrvMethod";  // Set for the range method.
constexpr char RangeStartValue[] = "FSrvRangeStart";
constexpr char RangeEndValue[] = "FSrvRangeEnd";

}  // namespace

CFindServersDlg::CFindServersDlg(int port, QString nicAddress, QWidget* parent)
    : QDialog(parent)
    , m_port(port)
    , m_nicAddress(std::move(nicAddress))
    , m_rangeMethod(new QRadioButton(tr("IP Address &Range")))
    , m_start(new QLineEdit(CSettings::GetString(SettingsSection, RangeStartValue)))
    , m_end(new QLineEdit(CSettings::GetString(SettingsSection, RangeEndValue)))
{
    setWindowTitle(tr("Find Servers"));
    auto* broadcastMethod = new QRadioButton(tr("&Broadcast"));
    broadcastMethod->setObjectName("broadcast");
    m_rangeMethod->setObjectName("range");

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(broadcastMethod);
    layout->addWidget(m_rangeMethod);
    layout->addWidget(MakeRangeFields());
    QDialogButtonBox* buttons = MakeOkCancel(*this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Find"));
    layout->addWidget(buttons);

    (CSettings::GetFlag(SettingsSection, MethodValue, false) ? m_rangeMethod : broadcastMethod)
        ->setChecked(true);
}

CFindServersDlg::~CFindServersDlg()
{
    CSettings::WriteFlag(SettingsSection, MethodValue, m_rangeMethod->isChecked());
    CSettings::WriteString(SettingsSection, RangeStartValue, m_start->text());
    CSettings::WriteString(SettingsSection, RangeEndValue, m_end->text());
}

QWidget* CFindServersDlg::MakeRangeFields()
{
    m_start->setObjectName("start");
    m_end->setObjectName("end");
    m_start->setMinimumWidth(3 * fontMetrics().horizontalAdvance("255.255.255.255") / 2);

    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form->setContentsMargins(2 * fontMetrics().height(), 0, 0, 0);
    form->addRow(tr("&Start:"), m_start);
    form->addRow(tr("&End:"), m_end);
    fields->setEnabled(false);
    connect(m_rangeMethod, &QRadioButton::toggled, fields, &QWidget::setEnabled);
    return fields;
}

void CFindServersDlg::accept()
{
    std::optional<AddressRange> range;
    if (m_rangeMethod->isChecked()) {
        range = AddressRange::Parse(m_start->text(), m_end->text());
        if (!range) {
            ShowMessage(tr("Invalid IP address range."));
            m_start->setFocus();
            m_start->selectAll();
            return;
        }
    }
    Search(range);
    QDialog::accept();
}

void CFindServersDlg::Search(std::optional<AddressRange> range)
{
    m_found.clear();
    ReportErrors([&] {
        const CStatusMsg status(tr("Finding servers..."), true);
        CServerSearch search(m_port, m_nicAddress);
        m_found = range ? ScanRange(search, *range) : search.Broadcast();
    });
}

std::vector<CServerInfo> CFindServersDlg::ScanRange(CServerSearch& search, AddressRange range)
{
    CProgressDlg progress(this);
    progress.setWindowTitle(tr("Finding servers..."));
    progress.SetRange(range.start, range.end);
    progress.Create();
    return search.ScanRange(range, [&](uint32_t address) {
        progress.SetPos(address);
        return !progress.IsCanceled();
    });
}
