#pragma once
// The common layout of the two screens of an import from another computer's files: a title bar
// with "Chiudi", three steps (the choice of the files, the files found, the results) and an
// opaque cover with a spinning indicator for waits. No import from another computer is defined
// yet: only "Chiudi" acts (it hands the close to the owner); the step commands are shown
// disabled, and the later steps are never reached.

#include <QString>
#include <QWidget>
#include <functional>

#include "Foundation/IView_Unit.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class TKitToolbar;

class TFrame_ImportFromFiles_Base : public QWidget, public IPrimaDiChiamareFree {
public:
    ~TFrame_ImportFromFiles_Base() override;

    void PrimaDiChiamareFree() override;
    // Called once, shortly after "Chiudi".
    void SetOnClose(std::function<void()> a_proc) { FOnClose = std::move(a_proc); }

    enum TStep { TabItem_SelectFileOrFolder = 0, TabItem_SourceFiles = 1, TabItem_Results = 2 };
    TStep CurrentStep() const;

    QLabel* Title() const;
    QToolButton* ChiudiButton() const { return sbtnChiudi; }
    QWidget* StepPage(TStep a_step) const;
    QLabel* SourceFilesTitle() const { return lblSourceFilesTitle; }
    QTableWidget* SourceFilesGrid() const { return sgSourceFiles; }
    QPushButton* IndietroButton() const { return btnIndietro; }
    QPushButton* ImportaButton() const { return btnImporta; }
    QPlainTextEdit* ResultsMemo() const { return mmResults; }
    QPushButton* ChiudiCalvexaButton() const { return btnChiudiCalvexa; }
    QWidget* WaitCover() const { return lyOpaque; }

    static QString TitleFilesToImport() { return QStringLiteral("Verranno importati i seguenti file:"); }
    static QString TitleCannotImport() { return QStringLiteral("Non è possibile importare"); }

protected:
    TFrame_ImportFromFiles_Base(const QString& a_objectName, const QString& a_title, QWidget* a_owner);
    // The first step's column, for the screen's own fields.
    QVBoxLayout* SelectStepLayout() const { return FSelectLayout; }
    // A field row of the first step: a caption over an edit with "Seleziona..".
    void AddFileField(const QString& a_caption, const QString& a_name);
    // A command shown but without an action yet.
    static QPushButton* InactiveButton(const QString& a_text, const QString& a_name, QWidget* a_parent);
    void resizeEvent(class QResizeEvent* a_event) override;

private:
    void sbtnChiudiClick();

    std::function<void()> FOnClose;
    bool FChiusuraInCorso = false;
    TKitToolbar* tbTitolo = nullptr;
    QToolButton* sbtnChiudi = nullptr;
    QStackedWidget* tcSteps = nullptr;
    QVBoxLayout* FSelectLayout = nullptr;
    QLabel* lblSourceFilesTitle = nullptr;
    QTableWidget* sgSourceFiles = nullptr;
    QPushButton* btnIndietro = nullptr;
    QPushButton* btnImporta = nullptr;
    QPlainTextEdit* mmResults = nullptr;
    QPushButton* btnChiudiCalvexa = nullptr;
    QWidget* lyOpaque = nullptr;
    QProgressBar* aniIndicator = nullptr;
};
