/*
 * Lays out a title bar, a stack of three step pages and a hidden cover, and lets a derived screen
 * add its own fields to the first page. The constructor builds everything, so a derived
 * constructor can call AddFileField and SelectStepLayout at once. The one live path is "Chiudi":
 * the click runs under the exception guard, waits a moment and then calls the owner's callback.
 */
#include "UI/Importa_DaV2019_AV2020/Frame_ImportFromFiles_Base_Unit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Kit/KitToolbar_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ImportFromFiles_Base_Unit_detail {
constexpr int kCloseDelayMs = 100;

// Appends a page to the stack, so its index is the order of the calls. The three pages must be
// created in the order of TStep, because CurrentStep casts the index to the enum and StepPage does
// the reverse.
QWidget* Page(const QString& a_name, QStackedWidget* a_steps) {
    auto* page = new QWidget(a_steps);
    page->setObjectName(a_name);
    a_steps->addWidget(page);
    return page;
}

QHBoxLayout* ButtonRow(QVBoxLayout* a_column) {
    auto* row = new QHBoxLayout;
    a_column->addLayout(row);
    return row;
}
}  // namespace Frame_ImportFromFiles_Base_Unit_detail

namespace IFB_D = Frame_ImportFromFiles_Base_Unit_detail;

TFrame_ImportFromFiles_Base::TFrame_ImportFromFiles_Base(const QString& a_objectName, const QString& a_title,
                                                         QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(a_objectName);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    tbTitolo = new TKitToolbar(this, 44);
    tbTitolo->setObjectName(u"tbTitolo"_s);
    tbTitolo->Titolo()->setText(a_title);
    sbtnChiudi = tbTitolo->CreaPulsante(u"sbtnChiudi"_s, 0xFF1E90FF);
    sbtnChiudi->setText(u"Chiudi"_s);
    tbTitolo->SetPulsanteSinistro(sbtnChiudi);
    root->addWidget(tbTitolo);
    connect(sbtnChiudi, &QToolButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"ImportFromFiles.Chiudi"_s, [this] { sbtnChiudiClick(); }); });

    tcSteps = new QStackedWidget(this);
    tcSteps->setObjectName(u"tcSteps"_s);
    root->addWidget(tcSteps, 1);

    // 1: the choice of the files; the screen adds its own fields.
    QWidget* select = IFB_D::Page(u"TabItem_SelectFileOrFolder"_s, tcSteps);
    FSelectLayout = new QVBoxLayout(select);
    FSelectLayout->setContentsMargins(24, 24, 24, 24);
    FSelectLayout->setSpacing(12);

    // 2: the files found.
    QWidget* source = IFB_D::Page(u"TabItem_SourceFiles"_s, tcSteps);
    auto* sourceColumn = new QVBoxLayout(source);
    sourceColumn->setContentsMargins(24, 24, 24, 24);
    lblSourceFilesTitle = new QLabel(TitleFilesToImport(), source);
    lblSourceFilesTitle->setObjectName(u"lblSourceFilesTitle"_s);
    sourceColumn->addWidget(lblSourceFilesTitle);
    sgSourceFiles = new QTableWidget(0, 4, source);
    sgSourceFiles->setObjectName(u"sgSourceFiles"_s);
    sgSourceFiles->setHorizontalHeaderLabels({u"File da importare"_s, u"Trovato ?"_s, u"Descrizione"_s, u"Percorso"_s});
    sgSourceFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgSourceFiles->horizontalHeader()->setStretchLastSection(true);
    sgSourceFiles->verticalHeader()->hide();
    sourceColumn->addWidget(sgSourceFiles, 1);
    QHBoxLayout* sourceButtons = IFB_D::ButtonRow(sourceColumn);
    btnIndietro = InactiveButton(u"Indietro"_s, u"btnIndietro"_s, source);
    btnImporta = InactiveButton(u"Importa"_s, u"btnImporta"_s, source);
    sourceButtons->addWidget(btnIndietro);
    sourceButtons->addStretch(1);
    sourceButtons->addWidget(btnImporta);

    // 3: the results.
    QWidget* results = IFB_D::Page(u"TabItem_Results"_s, tcSteps);
    auto* resultsColumn = new QVBoxLayout(results);
    resultsColumn->setContentsMargins(24, 24, 24, 24);
    mmResults = new QPlainTextEdit(results);
    mmResults->setObjectName(u"mmResults"_s);
    mmResults->setReadOnly(true);
    resultsColumn->addWidget(mmResults, 1);
    QHBoxLayout* resultsButtons = IFB_D::ButtonRow(resultsColumn);
    btnChiudiCalvexa = InactiveButton(u"Chiudi Calvexa"_s, u"btnChiudiCalvexa"_s, results);
    resultsButtons->addStretch(1);
    resultsButtons->addWidget(btnChiudiCalvexa);

    tcSteps->setCurrentIndex(TabItem_SelectFileOrFolder);

    // The cover of the waits, over everything, hidden until a wait.
    lyOpaque = new QWidget(this);
    lyOpaque->setObjectName(u"lyOpaque"_s);
    lyOpaque->setAttribute(Qt::WA_StyledBackground, true);
    lyOpaque->setStyleSheet(u"#lyOpaque { background-color: #424344; }"_s);
    auto* cover = new QVBoxLayout(lyOpaque);
    aniIndicator = new QProgressBar(lyOpaque);
    aniIndicator->setObjectName(u"aniIndicator"_s);
    aniIndicator->setRange(0, 0);  // spins
    aniIndicator->setTextVisible(false);
    aniIndicator->setFixedWidth(160);
    cover->addWidget(aniIndicator, 0, Qt::AlignCenter);
    lyOpaque->hide();
}

TFrame_ImportFromFiles_Base::~TFrame_ImportFromFiles_Base() { FOnClose = nullptr; }

// Detaching from the parent means the parent's destruction no longer deletes this frame: from here
// on the caller must free it. With the callback dropped, a close timer that is still waiting finds
// nothing to call.
void TFrame_ImportFromFiles_Base::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    setParent(nullptr);
}

TFrame_ImportFromFiles_Base::TStep TFrame_ImportFromFiles_Base::CurrentStep() const { return TStep(tcSteps->currentIndex()); }

QLabel* TFrame_ImportFromFiles_Base::Title() const { return tbTitolo->Titolo(); }

QWidget* TFrame_ImportFromFiles_Base::StepPage(TStep a_step) const { return tcSteps->widget(int(a_step)); }

// Fields appear in the order of the calls, each as a caption above a row. The name is the stem of
// three object names: "DatabaseZip" gives "lblDatabaseZip", "edtDatabaseZip" and
// "btnSelezionaDatabaseZip". Derived screens find their widgets by these, so changing a prefix
// breaks their lookups.
void TFrame_ImportFromFiles_Base::AddFileField(const QString& a_caption, const QString& a_name) {
    QWidget* page = StepPage(TabItem_SelectFileOrFolder);
    auto* caption = new QLabel(a_caption, page);
    caption->setObjectName(u"lbl"_s + a_name);
    FSelectLayout->addWidget(caption);
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(page);
    edit->setObjectName(u"edt"_s + a_name);
    edit->setReadOnly(true);
    row->addWidget(edit, 1);
    row->addWidget(InactiveButton(u"Seleziona.."_s, u"btnSeleziona"_s + a_name, page));
    FSelectLayout->addLayout(row);
}

QPushButton* TFrame_ImportFromFiles_Base::InactiveButton(const QString& a_text, const QString& a_name, QWidget* a_parent) {
    auto* button = new QPushButton(a_text, a_parent);
    button->setObjectName(a_name);
    button->setEnabled(false);
    return button;
}

// The cover belongs to no layout, so nothing else keeps it as large as the frame. It is resized
// even while hidden, and is therefore right as soon as it is shown.
void TFrame_ImportFromFiles_Base::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    lyOpaque->setGeometry(rect());
}

// The flag stays up for the whole delay: of two taps at 0 and 40 ms the second is dropped, and the
// owner is called once, at about 100 ms. The callback is tested when the timer fires, not at the
// tap, since PrimaDiChiamareFree may have cleared it meanwhile.
void TFrame_ImportFromFiles_Base::sbtnChiudiClick() {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    TTimerOneShot::Start(IFB_D::kCloseDelayMs, this, [this] {
        FChiusuraInCorso = false;  // the close is handed over: a frame shown again takes it anew
        if (FOnClose) FOnClose();
    });
}
