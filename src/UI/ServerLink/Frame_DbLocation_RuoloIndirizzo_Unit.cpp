/*
 * Builds the pages that show the device's role and edit the server address, and drives a combo box
 * of roles. ImpostaModello fills the address field from a configuration; a change of the text
 * drops the last connection test and recomputes the network warning, and SalvaViewNelModello
 * writes the text back. TestConnection fills a configuration of its own, so a test leaves the
 * model alone. The model is borrowed: it must outlive its use here or be unbound through
 * PrimaDiChiamareFree.
 */
#include "UI/ServerLink/Frame_DbLocation_RuoloIndirizzo_Unit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Foundation/Format_Unit.h"
#include "UI/ServerLink/Frame_DbConnectionTest_mORMotREST_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "RESTClient/TLocalIPAddress_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The style is bound to the object name, so the gradient paints this widget and does not cascade
// into the labels placed on it; the name must be a valid style-sheet id.
QWidget* Gradient(QWidget* a_parent, uint32_t a_top, uint32_t a_bottom, const QString& a_name) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(a_name);
    w->setAttribute(Qt::WA_StyledBackground, true);
    w->setStyleSheet(u"#%1{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 %2,stop:1 %3);}"_s.arg(
        a_name, TKitStyle::ColoreCss(a_top), TKitStyle::ColoreCss(a_bottom)));
    return w;
}
}  // namespace

TFrame_DbLocation_Ruolo_Modifica::TFrame_DbLocation_Ruolo_Modifica(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_DbLocation_Ruolo_Modifica"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    rSelezionaRuolo = new QWidget(this);
    auto* ls = new QHBoxLayout(rSelezionaRuolo);
    cbDbRole = new QComboBox(rSelezionaRuolo);
    ls->addWidget(cbDbRole);
    rSelezionaRuolo->hide();
    lay->addWidget(rSelezionaRuolo);

    tcRoleInfo = new QStackedWidget(this);
    // Not specified.
    auto* p0 = Gradient(tcRoleInfo, 0xFF19A3C6, 0xFF015CDE, u"tiRoleInfo_NonSpecificato"_s);
    auto* l0 = new QVBoxLayout(p0);
    l0->addWidget(serverlink_ui::NewLabel(TTraduci::Id(2039), 16, 0xFFDAA520, p0), 0, Qt::AlignTop);
    // Primary and secondary: a white band on top, then the direction of the project.
    auto page = [this](const QString& a_name, uint32_t a_top, uint32_t a_bottom, const QString& a_band, const QString& a_arrow,
                       const QString& a_device, uint32_t a_deviceColour, const QString& a_server, uint32_t a_serverColour,
                       const QString& a_example, uint32_t a_exampleColour) {
        auto* p = new QWidget(tcRoleInfo);
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* band = new QWidget(p);
        band->setAttribute(Qt::WA_StyledBackground, true);
        band->setStyleSheet(u"background:white;"_s);
        auto* lb = new QVBoxLayout(band);
        lb->addWidget(serverlink_ui::NewLabel(a_band, 13, 0xFF1E90FF, band));
        l->addWidget(band);
        auto* g = Gradient(p, a_top, a_bottom, a_name + u"_Sfondo"_s);
        auto* lg = new QVBoxLayout(g);
        auto* row = new QHBoxLayout();
        auto* dev = serverlink_ui::NewLabel(a_device, 14, a_deviceColour, g, true);
        auto* arrow = serverlink_ui::NewLabel(a_arrow, 22, 0xFFF63D0C, g, true);
        auto* srv = serverlink_ui::NewLabel(a_server, 14, a_serverColour, g, true);
        row->addStretch();
        row->addWidget(dev);
        row->addWidget(arrow);
        row->addWidget(srv);
        row->addStretch();
        lg->addLayout(row);
        lg->addWidget(serverlink_ui::NewLabel(a_example, 13, a_exampleColour, g));
        lg->addStretch();
        l->addWidget(g, 1);
        return p;
    };
    auto* p1 = page(u"tiRoleInfo_Primario"_s, 0xFFC4FCC6, 0xFF57D649, TTraduci::Id(2040) + u"\n"_s + TTraduci::Id(2041), u">"_s,
                    TTraduci::Id(1948), 0xFF00BF00, TTraduci::Id(1949), 0xFFF63D0C,
                    TTraduci::Id(2042) + u"\n"_s + TTraduci::Id(2043) + TTraduci::Id(2044) + u"\n"_s + TTraduci::Id(2045), 0xFF578112);
    auto* p2 = page(u"tiRoleInfo_Secondario"_s, 0xFFF9FDC9, 0xFFD1E269, TTraduci::Id(2046) + u"\n"_s + TTraduci::Id(2047), u"<"_s,
                    TTraduci::Id(1941), 0xFFF63D0C, TTraduci::Id(1942), 0xFF00BF00,
                    TTraduci::Id(2048) + u"\n"_s + TTraduci::Id(2049), 0xFF6A9E15);
    // The order of these three calls fixes the indexes that TabRoleInfo_ShowTab uses: p0 is 0, p1
    // is 1, p2 is 2.
    tcRoleInfo->addWidget(p0);
    tcRoleInfo->addWidget(p1);
    tcRoleInfo->addWidget(p2);
    lay->addWidget(tcRoleInfo, 1);
}

// Role and page index agree for 0, 1 and 2 but not for 3, which shares index 2, so CurrentTabIndex
// cannot tell role 2 from role 3.
void TFrame_DbLocation_Ruolo_Modifica::TabRoleInfo_ShowTab(int a_role) {
    switch (a_role) {
        case 0: tcRoleInfo->setCurrentIndex(0); break;
        case 1: tcRoleInfo->setCurrentIndex(1); break;
        case 2:
        case 3: tcRoleInfo->setCurrentIndex(2); break;
        default: break;
    }
    tcRoleInfo->update();
}

int TFrame_DbLocation_Ruolo_Modifica::CurrentTabIndex() const { return tcRoleInfo->currentIndex(); }

TFrame_DbLocation_Indirizzo_Modifica::TFrame_DbLocation_Indirizzo_Modifica(QWidget* a_owner)
    : QWidget(a_owner), FValidazioneEditazione(std::make_unique<TValidazioneEditazione>()) {
    setObjectName(u"TFrame_DbLocation_Indirizzo_Modifica"_s);
    auto* bg = Gradient(this, 0xFFE5EA47, 0xFFB6B609, u"rContenuto"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bg);
    auto* lay = new QVBoxLayout(bg);
    sbtnLAN_TestConnection = serverlink_ui::NewButton(TTraduci::Id(1123), 0xFF1E90FF, bg);
    lay->addWidget(sbtnLAN_TestConnection, 0, Qt::AlignHCenter);
    FView_ConnectionTest_LAN = new TFrame_DbConnectionTest_mORMotREST(bg);
    auto* lt = new QVBoxLayout();
    lt->setContentsMargins(16, 0, 16, 12);
    lt->addWidget(FView_ConnectionTest_LAN);
    lay->addLayout(lt);
    rParametri = new QWidget(bg);
    rParametri->setObjectName(u"rParametri"_s);
    rParametri->setAttribute(Qt::WA_StyledBackground, true);
    rParametri->setStyleSheet(u"#rParametri{background:white; border:1px solid #1E90FF; border-radius:4px;}"_s);
    auto* lp = new QVBoxLayout(rParametri);
    edtLAN_ServerAddress = new QLineEdit(rParametri);
    edtLAN_ServerAddress->setPlaceholderText(TTraduci::Id(1121));
    serverlink_ui::PreparaEditIndirizzo(edtLAN_ServerAddress);
    lblAttenzioneSubnet = serverlink_ui::NewLabel(u"Non è la stessa rete del dispositivo"_s, 11, 0xFFFFA500, rParametri);
    lblAttenzioneSubnet->setAlignment(Qt::AlignCenter);
    lblAttenzioneSubnet->hide();
    lp->addWidget(edtLAN_ServerAddress);
    lp->addWidget(lblAttenzioneSubnet);
    lay->addWidget(rParametri);
    lay->addWidget(serverlink_ui::NewLabel(
        u"Se Calvexa Server è installato in questo stesso computer, digitare 127.0.0.1, altrimenti digitare l'indirizzo."_s, 11,
        0xFF333300, bg));
    lay->addStretch();

    connect(sbtnLAN_TestConnection, &QPushButton::clicked, this, [this] { TestConnection(); });
    // Runs for typing and for setText alike. A test result belongs to the address that was tested,
    // so it goes as soon as the text differs.
    connect(edtLAN_ServerAddress, &QLineEdit::textChanged, this, [this] {
        FView_ConnectionTest_LAN->Clear();
        AggiornaAvviso();
    });
}

// Defined here, where TValidazioneEditazione is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
TFrame_DbLocation_Indirizzo_Modifica::~TFrame_DbLocation_Indirizzo_Modifica() = default;

void TFrame_DbLocation_Indirizzo_Modifica::ImpostaModello(TDbLocationCfg* a_cfg) {
    FCfg_Weak = a_cfg;
    SetUIEnabled(true);
    if (a_cfg) {
        const QString address = ServerAddress_ForEdit(a_cfg);
        edtLAN_ServerAddress->setText(address.isEmpty() ? u"127.0.0.1"_s : address);
    } else {
        edtLAN_ServerAddress->clear();
    }
    // textChanged does not fire when the new text equals the old one, so the result and the
    // warning are reset here as well; otherwise a second model with the same address would show
    // the first one's test.
    FView_ConnectionTest_LAN->Clear();
    AggiornaAvviso();
}

void TFrame_DbLocation_Indirizzo_Modifica::AggiornaAvviso() {
    const QString t = edtLAN_ServerAddress->text().trimmed();
    if (t.isEmpty()) {
        lblAttenzioneSubnet->hide();
        return;
    }
    bool same = false;
    const bool known = IsAddressInLocalSubnet(t, same);
    // The warning needs a definite answer. With known true and same false it shows; with known
    // false, an address that could not be judged, it stays hidden whatever same holds.
    lblAttenzioneSubnet->setVisible(known && !same);
}

void TFrame_DbLocation_Indirizzo_Modifica::SetUIEnabled(bool a_enabled) {
    FIsUIEnabled = a_enabled;
    edtLAN_ServerAddress->setEnabled(a_enabled);
    sbtnLAN_TestConnection->setEnabled(a_enabled);
}

bool TFrame_DbLocation_Indirizzo_Modifica::PuoiSalvareViewNelModello() {
    if (!FCfg_Weak) return false;
    return ServerAddress_IntoCfg(edtLAN_ServerAddress->text(), FCfg_Weak);
}

bool TFrame_DbLocation_Indirizzo_Modifica::SalvaViewNelModello() {
    FValidazioneEditazione->Clear();
    if (PuoiSalvareViewNelModello()) return true;
    FValidazioneEditazione->Add(TTraduci::Id(1358), 0);
    serverlink_ui::Mostra(FValidazioneEditazione->GetShowMessageText());
    return false;
}

// Tries the typed address without saving it. Both outcomes end in the same three steps: controls
// enabled, FOnConnectionTestEnd called, FPuoiChiudure set. With a good address they run in the
// callback when the test is over, with a bad one before this method returns.
void TFrame_DbLocation_Indirizzo_Modifica::TestConnection() {
    FPuoiChiudure = false;
    SetUIEnabled(false);
    if (FOnConnectionTestStart) FOnConnectionTestStart();
    TDbLocationCfg cfg;
    if (ServerAddress_ProvaCfg(edtLAN_ServerAddress->text(), cfg)) {
        FView_ConnectionTest_LAN->StartConnectionTestASync(&cfg, [this](bool a_ok) {
            SetUIEnabled(true);
            if (FOnConnectionTestEnd) FOnConnectionTestEnd(a_ok);
            FPuoiChiudure = true;
        });
        return;
    }
    serverlink_ui::Mostra(Format(TTraduci::Id(1124), {edtLAN_ServerAddress->text()}));
    SetUIEnabled(true);
    if (FOnConnectionTestEnd) FOnConnectionTestEnd(false);
    FPuoiChiudure = true;
}

// AnimazioneDiAperturaTerminata must follow, since it is what shows the address box and the test
// button again and sets FPuoiChiudure back.
void TFrame_DbLocation_Indirizzo_Modifica::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FPuoiChiudure = false;
    rParametri->hide();
    sbtnLAN_TestConnection->hide();
}

void TFrame_DbLocation_Indirizzo_Modifica::AnimazioneDiAperturaTerminata() {
    FPuoiChiudure = true;
    rParametri->show();
    sbtnLAN_TestConnection->show();
    TTimerOneShot::Start(60, this, [this] { edtLAN_ServerAddress->setFocus(); });
}

// The callbacks are tested before each call, so once cleared they are skipped by a test that ends
// later. After setParent(nullptr) no parent deletes the widget; the caller has to, as the wizard
// does.
void TFrame_DbLocation_Indirizzo_Modifica::PrimaDiChiamareFree() {
    FOnConnectionTestStart = nullptr;
    FOnConnectionTestEnd = nullptr;
    FCfg_Weak = nullptr;
    setParent(nullptr);
}

// Each role is stored as item data, because row and role need not agree: without the unspecified
// entry the rows 0, 1, 2 hold the roles 1, 2, 3.
ComboBoxController_DbRole::ComboBoxController_DbRole(QComboBox* a_comboBox, bool a_includiNonSpecificato)
    : FComboBox(a_comboBox) {
    if (!FComboBox) return;
    FComboBox->clear();
    for (int role = a_includiNonSpecificato ? 0 : 1; role <= 3; ++role)
        FComboBox->addItem(DbLocationCfg_DeviceRoleDisplayText(TDbRole_Enum(role), false), role);
    // Qt selects the first row when items enter an empty combo box; this undoes it, and as it
    // comes before the connect, the lambda below does not see it.
    FComboBox->setCurrentIndex(-1);
    FConnection = QObject::connect(FComboBox, &QComboBox::currentIndexChanged, FComboBox, [this](int a_index) {
        if (FMetodoSelezionaInCorso || a_index < 0) return;
        const auto role = uint8_t(FComboBox->itemData(a_index).toInt());
        if (role == FPosizioneSelezionata) return;
        FPosizioneSelezionata = role;
        if (FOnUserSelect) FOnUserSelect(role);
    });
}

// The lambda holds this, but its connection lives as long as the combo box, which may outlive the
// controller; it has to be cut here.
ComboBoxController_DbRole::~ComboBoxController_DbRole() { PrimaDiChiamareFree(); }

// With nothing selected a_role is 0, which can also be the role of a real row, so the caller has
// to look at the result.
bool ComboBoxController_DbRole::LeggiSelezionato(uint8_t& a_role) const {
    a_role = 0;
    if (!FComboBox || FComboBox->currentIndex() < 0) return false;
    a_role = uint8_t(FComboBox->currentData().toInt());
    return true;
}

bool ComboBoxController_DbRole::Seleziona(uint8_t a_role) {
    if (!FComboBox) return false;
    FMetodoSelezionaInCorso = true;
    // findData gives -1 for a role with no row, and setCurrentIndex(-1) clears the selection. The
    // signal is emitted inside setCurrentIndex, so the flag has to be up around that call.
    const int index = FComboBox->findData(int(a_role));
    FComboBox->setCurrentIndex(index);
    FMetodoSelezionaInCorso = false;
    return index >= 0;
}

void ComboBoxController_DbRole::Deseleziona() {
    if (!FComboBox) return;
    FMetodoSelezionaInCorso = true;
    FComboBox->setCurrentIndex(-1);
    FMetodoSelezionaInCorso = false;
}

// Can be called again, as the destructor does: disconnecting a closed connection does nothing. The
// combo box is not owned, so it stays.
void ComboBoxController_DbRole::PrimaDiChiamareFree() {
    QObject::disconnect(FConnection);
    FOnUserSelect = nullptr;
}
