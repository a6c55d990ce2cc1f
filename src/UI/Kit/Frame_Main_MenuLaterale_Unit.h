#pragma once
// The side menu: a band with the program's name and a list of main commands filled by the screen
// that hosts it (MenuLaterale_CreaDescrizioneVoce gives each command's row; the row's tag is the
// command id). A tap on a row with a positive tag sends TMessageFromMainMenu with it 40 ms later;
// a tap on the empty area under the rows only clears the selection. Tab walks the rows one by one
// and Enter or Space chooses the current one.

#include <QPointF>
#include <QWidget>
#include <cstdint>

class QLabel;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_Main_MenuLaterale : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Main_MenuLaterale(QWidget* a_parent = nullptr);

    // When the language differs from the one of the texts: subtitle (text 260) and Aggiorna.
    void Traduci();
    // Applies the list's style and empties it.
    void Aggiorna();
    void DeselezionaMenuItem();

    TQBX_ListView* ListView() const { return lvMenu; }
    QLabel* Sottotitolo() const { return txtSottotitolo; }
    int32_t LinguaId() const { return FLinguaId; }

    // The list's events (connected to the list at creation; public for the screens' tests).
    void lvMenuMouseDown(const QPointF& a_pos);
    void lvMenuItemClick(TQBX_ListViewItem* a_item);
    // A row chosen by the keyboard (Enter or Space on the current row): its command, as a tap.
    void lvMenuRigaPremuta(int a_riga);

protected:
    // Called at the end of Aggiorna; nothing in the base.
    virtual void ImpostaFocusApertura() {}

private:
    QWidget* Rectangle1;
    QLabel* Label1;
    QLabel* txtSottotitolo;
    TQBX_ListView* lvMenu;
    int32_t FLinguaId = 0;
    float FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 0;
};
