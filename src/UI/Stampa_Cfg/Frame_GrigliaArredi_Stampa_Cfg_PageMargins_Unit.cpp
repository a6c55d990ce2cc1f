#include "UI/Stampa_Cfg/Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "Foundation/TQBX_ComboBoxViewModel_Unit.h"
#include "UI/Kit/TQBX_ComboBoxController_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit_detail {

// Every key pressed in a margin edit is a change too, as typing is.
class TTastiFilter final : public QObject {
public:
    TTastiFilter(QObject* a_parent, std::function<void()> a_fn) : QObject(a_parent), FFn(std::move(a_fn)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && FFn) FFn();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> FFn;
};

}  // namespace Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit_detail

TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::TFrame_GrigliaArredi_Stampa_Cfg_PageMargins(QWidget* AOwner) : QWidget(AOwner) {
    setFixedSize(364, 267);
    auto* foglio = new QLabel(this);
    foglio->setGeometry(11, 25, 341, 216);
    foglio->setStyleSheet(u"background:#FFFFFF;border:1px solid #448989;"_s);
    txtCopy1_PageSize = new QLabel(u"A4"_s, this);
    txtCopy1_PageSize->setGeometry(11, 110, 341, 40);
    txtCopy1_PageSize->setAlignment(Qt::AlignCenter);
    txtCopy1_PageSize->setStyleSheet(u"color:#02A0A0;font-size:20pt;background:transparent;"_s);
    auto campo = [this](const QString& a_titolo, int x, int y, int w) {
        auto* l = new QLabel(a_titolo, this);
        l->setGeometry(x, y - 20, 160, 18);
        l->setStyleSheet(u"background:transparent;"_s);
        auto* e = new QLineEdit(this);
        e->setGeometry(x, y, w, 28);
        e->setAlignment(Qt::AlignCenter);
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (OnChanged) OnChanged();
        });
        e->installEventFilter(new Frame_GrigliaArredi_Stampa_Cfg_PageMargins_Unit_detail::TTastiFilter(e, [this] {
            if (OnChanged) OnChanged();
        }));
        return e;
    };
    edtTop = campo(u"In alto"_s, 104, 32, 150);
    edtLeft = campo(u"Sinistra"_s, 8, 104, 120);
    edtRight = campo(u"Destra"_s, 236, 104, 120);
    edtBottom = campo(u"In basso"_s, 104, 176, 150);
    auto* cm = new QLabel(u"cm."_s, this);
    cm->setGeometry(260, 36, 40, 20);
    cm->setStyleSheet(u"background:transparent;"_s);
}

TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::~TFrame_GrigliaArredi_Stampa_Cfg_PageMargins() { OnChanged = nullptr; }

void TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::PreparaDaModello(TGrigliaArredi_Stampa_Margin* a_model, bool a_isLandscape) {
    FModel_Weak = a_model;
    FIsLandscape = a_isLandscape;
    if (!a_model) {
        txtCopy1_PageSize->clear();
        for (QLineEdit* e : {edtLeft, edtRight, edtTop, edtBottom}) e->clear();
        return;
    }
    edtLeft->setText(TMargini_ViewModelHelper::ValueToDisplayText(a_model->MarginLeft_cm));
    edtRight->setText(TMargini_ViewModelHelper::ValueToDisplayText(a_model->MarginRight_cm));
    edtTop->setText(TMargini_ViewModelHelper::ValueToDisplayText(a_model->MarginTop_cm));
    edtBottom->setText(TMargini_ViewModelHelper::ValueToDisplayText(a_model->MarginBottom_cm));
}

float TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::GetMarginLeft() const { return TMargini_ViewModelHelper::LeggiMargine(edtLeft->text()); }
float TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::GetMarginRight() const { return TMargini_ViewModelHelper::LeggiMargine(edtRight->text()); }
float TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::GetMarginTop() const { return TMargini_ViewModelHelper::LeggiMargine(edtTop->text()); }
float TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::GetMarginBottom() const {
    return TMargini_ViewModelHelper::LeggiMargine(edtBottom->text());
}

TMargini_Testi TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::Testi() const {
    return {edtLeft->text(), edtRight->text(), edtTop->text(), edtBottom->text()};
}

void TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::PaginaCm(float& a_w, float& a_h) const {
    if (FPaginaW > 0 && FPaginaH > 0) {
        a_w = FPaginaW;
        a_h = FPaginaH;
        return;
    }
    a_w = FIsLandscape ? 29.7f : 21.0f;
    a_h = FIsLandscape ? 21.0f : 29.7f;
}

void TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::SetPaginaCm(float a_widthCm, float a_heightCm) {
    FPaginaW = a_widthCm;
    FPaginaH = a_heightCm;
}

bool TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::CanSave(QString& a_errorText) const {
    TGrigliaArredi_Stampa_Margin temp;
    return Save(&temp, a_errorText);
}

bool TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::Save(TGrigliaArredi_Stampa_Margin* a_dest_model, QString& a_errorText) const {
    float w = 0, h = 0;
    PaginaCm(w, h);
    return TMargini_ViewModelHelper::Controlla(Testi(), w, h, a_dest_model, a_errorText);
}

void TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::SetPageSizeText(const QString& AValue) { txtCopy1_PageSize->setText(AValue); }

void TFrame_GrigliaArredi_Stampa_Cfg_PageMargins::PrimaDiChiamareFree() {
    OnChanged = nullptr;
    setParent(nullptr);
}

// ---------------------------------------------------------------------------------------------

TFrame_PrintCfg_Page_A4::TFrame_PrintCfg_Page_A4(QWidget* AOwner, bool a_landscape) : QWidget(AOwner), FLandscape(a_landscape) {
    if (a_landscape) setFixedSize(92, 57);
    else setFixedSize(65, 86);
}

void TFrame_PrintCfg_Page_A4::SetPageFormatText(const QString& AValue) {
    FText = AValue;
    update();
}

void TFrame_PrintCfg_Page_A4::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF foglio = FLandscape ? QRectF(0.5, 0.5, 89, 56) : QRectF(0.5, 0.5, 64, 85);
    p.setPen(QColor::fromRgba(0xFFE8FFF9));
    p.setBrush(Qt::white);
    p.drawRect(foglio);
    const QRectF dentro = foglio.adjusted(4, 4, -4, -4);
    p.setPen(QColor::fromRgba(0xFF448989));
    p.setBrush(QColor::fromRgba(0xFFBCFFFF));
    p.drawRect(dentro);
    QFont f = font();
    f.setPixelSize(FLandscape ? 20 : 22);
    p.setFont(f);
    p.setPen(QColor::fromRgba(0xFF02A0A0));
    if (FLandscape) {
        p.save();
        p.translate(dentro.center());
        p.rotate(90);
        p.drawText(QRectF(-dentro.height() / 2, -dentro.width() / 2, dentro.height(), dentro.width()), Qt::AlignCenter, FText);
        p.restore();
    } else {
        p.drawText(dentro, Qt::AlignCenter, FText);
    }
}

// ---------------------------------------------------------------------------------------------

using TOrient = TGrigliaArredi_Stampa_PrinterOrientationEnum;

TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController::TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController(
    QComboBox* a_comboBox, bool a_includiNonSpecificato)
    : FComboBox(a_comboBox), FIncludiNonSpecificato(a_includiNonSpecificato) {
    FRowViewModeList = std::make_unique<TQBX_ComboBoxViewModel>();
    FRowViewModeList->SetItemMinHeight(0);
    QList<TOrient> righe;
    if (FIncludiNonSpecificato) righe << TOrient::gas_po_NonSpecificato;
    righe << TOrient::gas_po_Portrait << TOrient::gas_po_Landscape;
    for (TOrient o : righe) FRowViewModeList->Add(TGrigliaArredi_Stampa_PrinterOrientationEnum_Helper::ToDisplayText(o), int64_t(o));
    TQBX_ComboBoxViewModel_Widgets::Imposta(FComboBox, *FRowViewModeList, true);
    FCBController = std::make_unique<TQBX_ComboBoxController>();
    FCBController->Associa(FComboBox);
    FCBController->OnNuovoElementoSelezionatoProc = [this](TQBX_ComboBoxController*, int32_t, int64_t a_tag) { Cambiato(a_tag); };
}

TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController::~TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController() {
    PrimaDiChiamareFree();
}

bool TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController::LeggiSelezionato(TOrient& a_posizione) const {
    a_posizione = TOrient::gas_po_NonSpecificato;
    int64_t id = 0;
    if (!FCBController || !FRowViewModeList || !FCBController->GetSelectedTag(id) || id <= 0) return false;
    const TQBX_ComboBoxItemViewModel* item = FRowViewModeList->FindViewModelId(int32_t(id));
    if (!item) return false;
    a_posizione = TOrient(item->Tag());
    return true;
}

bool TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController::Seleziona(TOrient a_posizione) {
    if (!FCBController || !FRowViewModeList) return false;
    FMetodoSelezionaInCorso = true;
    bool ok = false;
    const TQBX_ComboBoxItemViewModel* item = FRowViewModeList->FindTag(int32_t(a_posizione));
    if (item) {
        ok = FCBController->SelectItem_SearchByTag(item->ViewModelId());
        FPosizioneSelezionata = a_posizione;
    } else {
        FCBController->Deseleziona();
        FPosizioneSelezionata = TOrient::gas_po_NonSpecificato;
    }
    FMetodoSelezionaInCorso = false;
    return ok;
}

void TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController::Deseleziona() {
    if (FCBController) FCBController->Deseleziona();
}

void TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController::Cambiato(int64_t a_tag) {
    if (FMetodoSelezionaInCorso || a_tag <= 0 || !FRowViewModeList) return;
    const TQBX_ComboBoxItemViewModel* item = FRowViewModeList->FindViewModelId(int32_t(a_tag));
    if (!item) return;
    const TOrient o = TOrient(item->Tag());
    if (o == FPosizioneSelezionata) return;
    FPosizioneSelezionata = o;
    if (OnUserSelect) OnUserSelect(o);
}

void TGrigliaArredi_Stampa_Cfg_PrinterOrientation_ComboBoxController::PrimaDiChiamareFree() {
    OnUserSelect = nullptr;
    if (FCBController) {
        FCBController->PrimaDiChiamareFree();
        FCBController.reset();
    }
    FRowViewModeList.reset();
}
