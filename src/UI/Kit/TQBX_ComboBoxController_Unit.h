#pragma once
// Filling a combo box from a combo-box view model, and the controller that turns the combo box's
// raw events (focus in and out, keys, the list opening and closing, index changes) into one
// notification: the user settled on another item. Not while the list is open, not after Esc or a
// click outside the open list, not during bulk updates.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TQBX_ComboBoxViewModel_Unit.h"

class QComboBox;
class QStandardItem;

struct TQBX_ComboBoxViewModel_Widgets {
    TQBX_ComboBoxViewModel_Widgets() = delete;

    // Data roles of the combo box's items.
    enum Roles {
        TagRole = 0x0100,
        DetailRole = 0x0101,
        StyleNameRole = 0x0102,
        ItemTypeRole = 0x0103,
        CheckedRole = 0x0104
    };

    // Replaces the combo box's items with the view model's (nothing without a combo box): height
    // 24, 12 visible rows, the custom list when some item has a detail or a picture, else the
    // platform's own. The item marked selected is the current one; otherwise none is.
    static void Imposta(QComboBox* a_cb, const TQBX_ComboBoxViewModel& a_cbVM, bool a_usaViewModelId);
    static void AddComboBoxItem(QComboBox* a_cb, const TQBX_ComboBoxViewModel& a_cbVM,
                                const TQBX_ComboBoxItemViewModel& a_cbItemVM, bool a_usaViewModelId);
    static void PreparaComboBox(const TQBX_ComboBoxViewModel& a_cbVM, QComboBox* a_cb, bool a_usaViewModelId) {
        Imposta(a_cb, a_cbVM, a_usaViewModelId);
    }
    // Whether the combo box shows the custom list.
    static bool UsaListaPersonalizzata(const QComboBox* a_cb);
    // The tag of the item at an index (0 for none).
    static int64_t TagAt(const QComboBox* a_cb, int a_index);
};

struct TQBXComboBoxHelper {
    TQBXComboBoxHelper() = delete;
    // Closes the combo box's list when it is open.
    static void Chiudi(QComboBox* a_cb);
};

class TQBX_ComboBoxController {
public:
    // (controller, index of the chosen item or -1, its tag as a 32-bit number widened, 0 for none)
    using TOnNuovoElementoSelezionatoProc =
        std::function<void(TQBX_ComboBoxController* a_sender, int32_t a_itemIndex, int64_t a_tag)>;

    TQBX_ComboBoxController();
    virtual ~TQBX_ComboBoxController();
    TQBX_ComboBoxController(const TQBX_ComboBoxController&) = delete;
    TQBX_ComboBoxController& operator=(const TQBX_ComboBoxController&) = delete;

    // Clears the callback and unbinds; the owning screen calls it before freeing the controller.
    virtual void PrimaDiChiamareFree();

    // Unbinds the previous combo box and binds this one (null only unbinds).
    void Associa(QComboBox* a_cb);
    void Deassocia();
    QComboBox* ComboBox() const;

    TOnNuovoElementoSelezionatoProc OnNuovoElementoSelezionatoProc;

    void Deseleziona();
    // The screen tells the controller that the user clicked outside the open list.
    void UtenteCliccaAllEsterno();
    // False and 0 without a combo box or with nothing selected.
    [[nodiscard]] bool GetSelectedTag(int64_t& a_tag) const;
    // Selects the first item with that tag; otherwise deselects and answers false.
    [[nodiscard]] bool SelectItem_SearchByTag(int64_t a_tag);
    QStandardItem* GetItem_SearchByTag(int64_t a_tag) const;
    // Nested bulk updates: no notification while the depth is above 0.
    void BeginUpdate();
    void EndUpdate();

    // The combo box's events, in the order the framework gives them (called by the event hooks;
    // public so that tests can give the exact sequences).
    void ComboBox_OnEnter();
    void ComboBox_OnExit();
    void ComboBox_OnKeyDown(int a_key);
    void ComboBox_OnPopup();
    void ComboBox_OnClosePopup();
    void ComboBox_OnChange();

    bool PopupOpen() const { return FPopupOpen; }
    bool ComboBoxHaIlFocus() const { return FComboBox_Enter; }

private:
    class THooks;
    void Notifica();

    std::unique_ptr<THooks> FHooks;
    bool FPopupOpen = false;
    int32_t FPopupOpen_SaveSelectedIndex = -1;
    bool FESCPressedWhileDroppedDown = false;
    bool FComboBox_Enter = false;
    int32_t FOnEnter_SaveSelectedIndex = -1;
    bool FUtenteHaFattoClickAllEsterno = false;
    int32_t FBeginUpdate_Count = 0;
};
