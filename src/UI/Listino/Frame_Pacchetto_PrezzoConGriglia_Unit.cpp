/*
 * Builds a page with three mutually exclusive option buttons above a stack of three pages, all of
 * it in the constructor. Buttons and pages share one order, so index 0, 1 or 2 means the same
 * choice in FOpzioni and in tcPrezzo. PaginaPrezzo makes the first and last page and hands their
 * controls back through references into the members; the middle page is an empty widget.
 */
#include "UI/Listino/Frame_Pacchetto_PrezzoConGriglia_Unit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/TQBX_GlowEffect_AttornoAControllo_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Pacchetto_PrezzoConGriglia::TFrame_Pacchetto_PrezzoConGriglia(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Pacchetto_PrezzoConGriglia"_s);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(8, 8, 8, 8);
    auto* opzioni = new QHBoxLayout();
    opzioni->setSpacing(0);
    const QString testi[3] = {u"Fisso"_s, u"Listino"_s, u"Automatico"_s};
    const QString nomi[3] = {u"sbtnPrezzoFisso"_s, u"sbtnGriglia"_s, u"sbtnStagione"_s};
    for (int i = 0; i < 3; ++i) {
        FOpzioni[i] = new QPushButton(testi[i], this);
        FOpzioni[i]->setObjectName(nomi[i]);
        FOpzioni[i]->setCheckable(true);
        // Auto-exclusive works among buttons with the same parent: checking one unchecks the other
        // two, with no code here to do it.
        FOpzioni[i]->setAutoExclusive(true);
        FOpzioni[i]->setMinimumHeight(34);
        opzioni->addWidget(FOpzioni[i], 1);
    }
    // Agrees with the stack, which shows its first added page, index 0, until told otherwise.
    FOpzioni[0]->setChecked(true);
    colonna->addLayout(opzioni);
    connect(FOpzioni[0], &QPushButton::clicked, this, [this] { sbtnPrezzoFissoClick(); });
    connect(FOpzioni[1], &QPushButton::clicked, this, [this] { sbtnGrigliaClick(); });
    connect(FOpzioni[2], &QPushButton::clicked, this, [this] { sbtnStagioneClick(); });

    // Must exist before the PaginaPrezzo calls below, which use it as the parent of each page.
    tcPrezzo = new QStackedWidget(this);
    tcPrezzo->setObjectName(u"tcPrezzo"_s);
    tcPrezzo->addWidget(PaginaPrezzo(
        u"Il prezzo non verrà modificato in funzione della stagione, della posizione o della durata della permanenza."_s,
        u"Prezzo fisso"_s, true, edtPrezzoFisso_Prezzo, cbPrezzoFisso_UdM));
    lyGrigliaPrezzi = new QWidget(tcPrezzo);
    lyGrigliaPrezzi->setObjectName(u"lyGrigliaPrezzi"_s);
    tcPrezzo->addWidget(lyGrigliaPrezzi);
    tcPrezzo->addWidget(PaginaPrezzo(
        u"Il prezzo base verrà modificato utilizzando i dati della stagione corrente, visibili nella scheda stagione."_s,
        u"Prezzo base"_s, false, edtAutomatico_PrezzoBase, cbAutomatico_UdM));
    colonna->addWidget(tcPrezzo, 1);
}

TFrame_Pacchetto_PrezzoConGriglia::~TFrame_Pacchetto_PrezzoConGriglia() = default;

// a_edit and a_udm are outputs: the caller's pointers are overwritten with the new controls, which
// belong to the page. a_notaPrima only moves the note, above the caption when true and below the
// edit field when false.
QWidget* TFrame_Pacchetto_PrezzoConGriglia::PaginaPrezzo(const QString& a_nota, const QString& a_didascalia,
                                                        bool a_notaPrima, QLineEdit*& a_edit, QComboBox*& a_udm) {
    auto* pagina = new QWidget(tcPrezzo);
    auto* v = new QVBoxLayout(pagina);
    auto* nota = new QLabel(a_nota, pagina);
    nota->setWordWrap(true);
    if (a_notaPrima) v->addWidget(nota);
    v->addWidget(new QLabel(a_didascalia, pagina));
    a_edit = new QLineEdit(pagina);
    a_edit->setClearButtonEnabled(true);
    a_edit->setMinimumHeight(36);
    auto* glow = new TQBX_GlowGraphicsEffect(TQBX_GlowEffect_AttornoAControllo::kDefaultGlowColor, a_edit);
    // The field takes ownership of the effect, so nothing here has to free it.
    a_edit->setGraphicsEffect(glow);
    v->addWidget(a_edit);
    if (!a_notaPrima) v->addWidget(nota);
    auto* riga = new QHBoxLayout();
    riga->addWidget(new QLabel(u"Espresso in"_s, pagina));
    a_udm = new QComboBox(pagina);
    riga->addWidget(a_udm, 1);
    v->addLayout(riga);
    v->addStretch(1);
    return pagina;
}
