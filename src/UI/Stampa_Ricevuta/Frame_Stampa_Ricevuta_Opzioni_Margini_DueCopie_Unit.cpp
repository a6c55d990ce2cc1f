/*
 * Builds the margin editor of the receipt page: a box for copy 1, a box for copy 2 and a box for
 * the divider. Values come in through a stored layout or through the default preset of a mode, and
 * both end in one loader that writes them as text. On the way out the texts are collected and
 * handed to one shared check, which either tests them or fills the caller's layout. The current
 * mode decides which boxes are shown and how the texts are checked, so one of the two prepare
 * calls has to come before checking, saving or centring.
 */
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Margini_DueCopie_Unit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Frame_Stampa_Ricevuta_Opzioni_Margini_DueCopie_Unit_detail {

// Puts the label in column 0 and the edit in column 1 of the given row. The label is not returned,
// so code that needs it later has to find it through the grid position.
QLineEdit* Campo(QWidget* a_parent, QGridLayout* a_grid, int a_row, const QString& a_label) {
    auto* l = new QLabel(a_label, a_parent);
    auto* e = new QLineEdit(a_parent);
    e->setFixedWidth(90);
    e->setAlignment(Qt::AlignRight);
    a_grid->addWidget(l, a_row, 0);
    a_grid->addWidget(e, a_row, 1);
    return e;
}

// The title, page label and grid are handed back through the reference arguments. The widgets
// belong to the box, and the grid is nested in its layout, so the caller frees none of them.
QWidget* Blocco(QWidget* a_parent, QLabel*& a_title, QLabel*& a_page, QGridLayout*& a_grid) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(u"blocco"_s);
    // The selector names this box, so the border is not inherited by the labels and edits inside
    // it.
    w->setStyleSheet(u"#blocco{background:#FFFFFF;border:1px solid #DDDDDD;border-radius:6px;}"_s);
    auto* v = new QVBoxLayout(w);
    auto* h = new QHBoxLayout();
    a_title = new QLabel(w);
    a_title->setStyleSheet(u"font-weight:bold;font-size:14px;"_s);
    a_page = new QLabel(w);
    a_page->setStyleSheet(u"color:#666666;"_s);
    h->addWidget(a_title);
    h->addStretch();
    h->addWidget(a_page);
    v->addLayout(h);
    a_grid = new QGridLayout();
    v->addLayout(a_grid);
    // Keeps the rows at the top when the box is stretched taller than its content.
    v->addStretch();
    return w;
}

}  // namespace Frame_Stampa_Ricevuta_Opzioni_Margini_DueCopie_Unit_detail

namespace FSRMD_D = Frame_Stampa_Ricevuta_Opzioni_Margini_DueCopie_Unit_detail;

TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie(QWidget* AOwner)
    : QWidget(AOwner) {
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(u"Tutte le misure sono in cm."_s, this));
    auto* riga = new QHBoxLayout();
    QGridLayout* g1 = nullptr;
    QGridLayout* g2 = nullptr;
    QLabel* divTitolo = nullptr;
    QLabel* divCarta = nullptr;
    QWidget* b1 = FSRMD_D::Blocco(this, txtCopy1_Title, txtCopy1_PageSize, g1);
    edtTop = FSRMD_D::Campo(b1, g1, 0, u"In alto"_s);
    edtLeft = FSRMD_D::Campo(b1, g1, 1, u"Sinistra"_s);
    edtRight = FSRMD_D::Campo(b1, g1, 2, u"Destra"_s);
    edtBottom = FSRMD_D::Campo(b1, g1, 3, u"In basso"_s);
    layCopy2 = FSRMD_D::Blocco(this, txtCopy2_Title, txtCopy2_PageSize, g2);
    edtCopy2_Top = FSRMD_D::Campo(layCopy2, g2, 0, u"In alto"_s);
    edtCopy2_Left = FSRMD_D::Campo(layCopy2, g2, 1, u"Sinistra"_s);
    edtCopy2_Right = FSRMD_D::Campo(layCopy2, g2, 2, u"Destra"_s);
    edtCopy2_Bottom = FSRMD_D::Campo(layCopy2, g2, 3, u"In basso"_s);
    // Copy 2 shares copy 1's top and bottom.
    for (QLineEdit* e : {edtCopy2_Top, edtCopy2_Bottom}) {
        // The two edits stay hidden but exist, so Carica can fill them like the others. Testi does
        // not read them.
        e->hide();
        // Rows 0 and 3 must match the rows given to Campo above for copy 2's top and bottom,
        // otherwise the wrong label disappears.
        g2->itemAtPosition(e == edtCopy2_Top ? 0 : 3, 0)->widget()->hide();
    }
    riga->addWidget(b1);
    riga->addWidget(layCopy2);
    v->addLayout(riga);
    QGridLayout* g3 = nullptr;
    layDivisore = FSRMD_D::Blocco(this, divTitolo, divCarta, g3);
    // Blocco makes a title and a page label in any case; the divider box uses neither.
    divTitolo->hide();
    divCarta->hide();
    edtDivisore = FSRMD_D::Campo(layDivisore, g3, 0, u"Divisore"_s);
    sbtnImpostaCentro = new QPushButton(u"Imposta centro"_s, layDivisore);
    g3->addWidget(sbtnImpostaCentro, 0, 2);
    v->addWidget(layDivisore);
    v->addStretch();

    // textEdited reports typing but not setText, so loading a layout through Carica does not call
    // FOnChanged. Copy 2 and the divider are not connected.
    for (QLineEdit* e : {edtTop, edtLeft, edtRight, edtBottom})
        connect(e, &QLineEdit::textEdited, this, [this] {
            // The callback is looked up when the signal arrives, so it may be set or cleared after
            // construction.
            if (FOnChanged) FOnChanged();
        });
    connect(sbtnImpostaCentro, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::~TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie() = default;

// A null layout sets the mode to src_NonStampare, and Carica then empties the edits.
void TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::PreparaDaModello(TCfgPrint_PageLayout* a_layout) {
    FModel_Weak = a_layout;
    FQuale = a_layout ? a_layout->FQuale : TStampaRicevutaComeEnum::src_NonStampare;
    Carica(a_layout);
}

void TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::PreparaDaQuale(TStampaRicevutaComeEnum a_mode) {
    FQuale = a_mode;
    // The preset dies at the end of this method. That is enough, because Carica turns its values
    // into text and keeps no pointer to it.
    const auto preset = TCfgPrint_PageLayout_Factory::CreateDefault(a_mode);
    Carica(preset.get());
}

// Reads the mode from FQuale and not from the layout, so both callers set FQuale first.
void TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::Carica(const TCfgPrint_PageLayout* a_layout) {
    QLineEdit* tutti[] = {edtTop, edtLeft, edtRight, edtBottom, edtCopy2_Top, edtCopy2_Left, edtCopy2_Right, edtCopy2_Bottom,
                          edtDivisore};
    // This exit leaves the visibility of the boxes as the previous load set it.
    if (!a_layout || FQuale == TStampaRicevutaComeEnum::src_NonStampare) {
        for (QLineEdit* e : tutti) e->clear();
        for (QLabel* l : {txtCopy1_Title, txtCopy1_PageSize, txtCopy2_Title, txtCopy2_PageSize}) l->clear();
        return;
    }
    const bool una = FQuale == TStampaRicevutaComeEnum::src_UnaCopia_A4portrait;
    if (una) {
        txtCopy1_Title->setText(u"Margini"_s);
        txtCopy2_Title->clear();
        txtCopy1_PageSize->setText(u"A4"_s);
    } else {
        // Two modes can reach this point: A5 copies on an A4 sheet show A5, and A6 copies on an A5
        // sheet show A6.
        const QString carta = FQuale == TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape ? u"A5"_s : u"A6"_s;
        txtCopy1_Title->setText(u"Margini Copia 1"_s);
        txtCopy2_Title->setText(u"Margini Copia 2"_s);
        txtCopy1_PageSize->setText(carta);
        txtCopy2_PageSize->setText(carta);
    }
    layCopy2->setVisible(!una);
    layDivisore->setVisible(!una);
    using H = TMargini_ViewModelHelper;
    edtLeft->setText(H::ValueToDisplayText(a_layout->FMarginA.MarginLeft_cm));
    edtRight->setText(H::ValueToDisplayText(a_layout->FMarginA.MarginRight_cm));
    edtTop->setText(H::ValueToDisplayText(a_layout->FMarginA.MarginTop_cm));
    edtBottom->setText(H::ValueToDisplayText(a_layout->FMarginA.MarginBottom_cm));
    // Copy 2 and the divider are filled in the one-copy mode too, although their boxes are hidden.
    edtCopy2_Left->setText(H::ValueToDisplayText(a_layout->FMarginB.MarginLeft_cm));
    edtCopy2_Right->setText(H::ValueToDisplayText(a_layout->FMarginB.MarginRight_cm));
    edtCopy2_Top->setText(H::ValueToDisplayText(a_layout->FMarginB.MarginTop_cm));
    edtCopy2_Bottom->setText(H::ValueToDisplayText(a_layout->FMarginB.MarginBottom_cm));
    edtDivisore->setText(H::ValueToDisplayText(a_layout->FOffsetX_cm));
}

// Collects the raw texts without parsing them. The order inside Copia1 is left, right, top,
// bottom, which differs from the order on screen.
TMargini_DueCopie_Testi TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::Testi() const {
    TMargini_DueCopie_Testi t;
    t.Copia1 = {edtLeft->text(), edtRight->text(), edtTop->text(), edtBottom->text()};
    t.Copia2_Left = edtCopy2_Left->text();
    t.Copia2_Right = edtCopy2_Right->text();
    t.Divisore = edtDivisore->text();
    return t;
}

// The four getters parse the text at the moment of the call, so they follow typing that has not
// been saved yet.
float TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::GetMarginLeft() const { return TMargini_ViewModelHelper::LeggiMargine(edtLeft->text()); }
float TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::GetMarginRight() const { return TMargini_ViewModelHelper::LeggiMargine(edtRight->text()); }
float TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::GetMarginTop() const { return TMargini_ViewModelHelper::LeggiMargine(edtTop->text()); }
float TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::GetMarginBottom() const { return TMargini_ViewModelHelper::LeggiMargine(edtBottom->text()); }

bool TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::CanSave(QString& a_message) const {
    // The check writes its result into this throwaway layout, so testing the input changes nothing
    // for the caller.
    TCfgPrint_PageLayout tmp;
    return TMargini_Ricevuta_ViewModelHelper::Controlla_DueCopie(Testi(), FQuale, &tmp, a_message);
}

bool TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::Save(TCfgPrint_PageLayout* a_layout, QString& a_message) const {
    return TMargini_Ricevuta_ViewModelHelper::Controlla_DueCopie(Testi(), FQuale, a_layout, a_message);
}

void TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::SpeedButton1Click() {
    float c = 0;
    // When Centro gives no centre for the current mode, the divider keeps its text.
    if (TMargini_Ricevuta_ViewModelHelper::Centro(FQuale, c)) edtDivisore->setText(TMargini_ViewModelHelper::ValueToDisplayText(c));
}

// Drops the callback first, so later signals find nothing to call, then leaves the parent. From
// then on the parent no longer deletes this frame and the caller has to.
void TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie::PrimaDiChiamareFree() {
    FOnChanged = nullptr;
    setParent(nullptr);
}
