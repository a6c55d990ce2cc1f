#pragma once
// Three small panels of the grid editor: the icon-set picker, the element counts and the
// preview of the beach as the map draws it. They only show and report; the editor's model
// holds the state.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TGridController;
class TTopologia;
class TEditor_ControllerState;
class TDisegnaInfo;
class TFrame_Layout_Disegno;

// The 96 x 48 picture of a row: the free picture on the left, the occupied one on the right.
QImage GridEditor_ImmagineLiberoOccupato(TIconeArea_Insieme_Enum a_insieme);

class TFrame_GridEditor_SelezioneIconaInsieme : public QWidget {
public:
    using TOnSelectProc = std::function<void(TIconeArea_Insieme_Enum)>;
    explicit TFrame_GridEditor_SelezioneIconaInsieme(QWidget* AOwner = nullptr);
    ~TFrame_GridEditor_SelezioneIconaInsieme() override;

    // The icon sets offered, in the picker's order.
    static QList<TIconeArea_Insieme_Enum> InsiemiOfferti();
    void Aggiorna(TIconeArea_Insieme_Enum a_select);
    void StartOpenTimer();
    void PrimaDiChiamareFree();
    // A tap on a row (or 0 for cancel): reported once, about 300 ms later.
    void Scegli(TIconeArea_Insieme_Enum a_insieme);

    TOnSelectProc FOnSelect;
    QListWidget* lv = nullptr;
    QPushButton* sbtnCancel = nullptr;
    TIconeArea_Insieme_Enum Selezionato() const { return FSelected; }

private:
    bool FChiusuraInCorso = false;
    bool FAggiornato = false;
    TIconeArea_Insieme_Enum FSelected = 0;
};

class TFrame_GridEditor_ContaElementi : public QWidget {
public:
    explicit TFrame_GridEditor_ContaElementi(QWidget* AOwner = nullptr);
    ~TFrame_GridEditor_ContaElementi() override;
    void ImpostaModalita_ToolbarTop();
    void Aggiorna(const TGridController* a_gridController);
    void ClearView();
    void PrimaDiChiamareFree();
    void Chiudi();

    std::function<void()> FOnCloseProc;
    QListWidget* lv = nullptr;
    QLabel* lblTitle = nullptr;

private:
    QWidget* tToolbarTop = nullptr;
    QWidget* lyToolbarBottom = nullptr;
    QPushButton* sbtnCancel = nullptr;
    bool FChiusuraInCorso = false;
};

class TFrame_GridEditor_Preview : public QWidget {
public:
    explicit TFrame_GridEditor_Preview(QWidget* AOwner = nullptr);
    ~TFrame_GridEditor_Preview() override;
    void Aggiorna(std::shared_ptr<const TTopologia> a_topologia, const QString& a_spiaggiaId);
    void Pulisci();
    void PrimaDiChiamareFree();
    void Chiudi();

    std::function<void()> FOnCloseProc;
    QLabel* lblTitle = nullptr;
    TFrame_Layout_Disegno* ViewSpiaggia() const { return FViewSpiaggia; }

private:
    std::unique_ptr<TEditor_ControllerState> FEditorCS;
    std::unique_ptr<TDisegnaInfo> FDisegnoInfo;
    TFrame_Layout_Disegno* FViewSpiaggia = nullptr;
    std::shared_ptr<const TTopologia> FTopologia;
    QString FSpiaggiaId;
    bool FOnClose_InCorso = false;
};
