/*
 * Shows the four cell measures as text fields and turns them back into numbers or a checked
 * configuration. PreparaDaModello fills the fields, typing in them fires FOnChanged, and CanSave
 * and Save pass the current texts with the orientation to one shared check. The fields themselves
 * hold the values, so the getters parse the text again on each call.
 */
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_CellSize_Unit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "Printing/GrigliaArredi_Stampa_Cfg_PageMargins_ViewModelHelper_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"

using namespace Qt::StringLiterals;

TFrame_GrigliaArredi_Stampa_Cfg_CellSize::TFrame_GrigliaArredi_Stampa_Cfg_CellSize(QWidget* AOwner) : QWidget(AOwner) {
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    auto campo = [&](int a_row, const QString& a_label) {
        g->addWidget(new QLabel(a_label, this), a_row, 0);
        auto* e = new QLineEdit(this);
        e->setFixedWidth(90);
        e->setAlignment(Qt::AlignRight);
        g->addWidget(e, a_row, 1);
        g->addWidget(new QLabel(u"cm"_s, this), a_row, 2);
        // FOnChanged is looked up at each change, so the owner can set it after construction and
        // clear it before the frame goes.
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (FOnChanged) FOnChanged();
        });
        return e;
    };
    edtWidth = campo(0, u"Larghezza"_s);
    edtHeight = campo(1, u"Altezza"_s);
    edtDistanceH = campo(2, u"Spazio orizzontale"_s);
    edtDistanceV = campo(3, u"Spazio verticale"_s);
    g->setColumnStretch(3, 1);
}

TFrame_GrigliaArredi_Stampa_Cfg_CellSize::~TFrame_GrigliaArredi_Stampa_Cfg_CellSize() = default;

void TFrame_GrigliaArredi_Stampa_Cfg_CellSize::PreparaDaModello(const TGrigliaArredi_Stampa_Cfg* a_model, bool a_isLandscape) {
    FModel_Weak = a_model;
    FIsLandscape = a_isLandscape;
    // Without the blockers each setText would fire FOnChanged while the later fields still held
    // the previous model's values.
    const QSignalBlocker b1(edtWidth), b2(edtHeight), b3(edtDistanceH), b4(edtDistanceV);
    if (!a_model) {
        for (QLineEdit* e : {edtWidth, edtHeight, edtDistanceH, edtDistanceV}) e->clear();
        return;
    }
    using H = TMargini_ViewModelHelper;
    edtWidth->setText(H::ValueToDisplayText(a_model->FCellWidth_Cm));
    edtHeight->setText(H::ValueToDisplayText(a_model->FCellHeight_Cm));
    edtDistanceH->setText(H::ValueToDisplayText(a_model->FCell_HDistance_Cm));
    edtDistanceV->setText(H::ValueToDisplayText(a_model->FCell_VDistance_Cm));
}

float TFrame_GrigliaArredi_Stampa_Cfg_CellSize::GetCellWidth() const { return TMargini_ViewModelHelper::LeggiMargine(edtWidth->text()); }
float TFrame_GrigliaArredi_Stampa_Cfg_CellSize::GetCellHeight() const { return TMargini_ViewModelHelper::LeggiMargine(edtHeight->text()); }
float TFrame_GrigliaArredi_Stampa_Cfg_CellSize::GetCellDistanceH() const { return TMargini_ViewModelHelper::LeggiMargine(edtDistanceH->text()); }
float TFrame_GrigliaArredi_Stampa_Cfg_CellSize::GetCellDistanceV() const { return TMargini_ViewModelHelper::LeggiMargine(edtDistanceV->text()); }

TGrigliaArredi_Stampa_CellSize_Testi TFrame_GrigliaArredi_Stampa_Cfg_CellSize::Testi() const {
    // The order must stay width, height, horizontal gap, vertical gap: the four texts are matched
    // to the struct's fields by position alone.
    return {edtWidth->text(), edtHeight->text(), edtDistanceH->text(), edtDistanceV->text()};
}

bool TFrame_GrigliaArredi_Stampa_Cfg_CellSize::CanSave(QString& a_errorText) const {
    // The same check as Save with a null target, so both accept and refuse the same texts for the
    // current orientation.
    return TGrigliaArredi_Stampa_CellSize_ViewModelHelper::Controlla(Testi(), FIsLandscape, nullptr, a_errorText);
}

bool TFrame_GrigliaArredi_Stampa_Cfg_CellSize::Save(TGrigliaArredi_Stampa_Cfg* a_dest_model, QString& a_errorText) const {
    return TGrigliaArredi_Stampa_CellSize_ViewModelHelper::Controlla(Testi(), FIsLandscape, a_dest_model, a_errorText);
}

void TFrame_GrigliaArredi_Stampa_Cfg_CellSize::PrimaDiChiamareFree() {
    // Cleared before detaching, so a late text change no longer reaches the owner.
    FOnChanged = nullptr;
    setParent(nullptr);
}
