/*
 * Describes a menu as data and reports the choice made in it. An owner creates a definition, gives
 * it a menu id and a user number, and prepares its items through the presets or the single
 * setters. The message has matching fields for menu id and user number, so a listener can
 * recognise which menu and which subject a choice refers to. Its flags are derived once, from the
 * command id, when it is built.
 */
#pragma once
// The slide-in bottom menu's description (a title, up to three commands and a cancel command) and
// the message that carries the chosen command. The frame and its controller are
// Kit/Frame_MenuInferioreAScomparsa_Unit.h.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/MessageManager_Unit.h"

// Command ids of the preset commands.
namespace MenuInferioreAScomparsa_Cmd {
// These values must stay distinct: the message's cancel, copy and delete flags are decided by
// comparing ids alone, so a custom command that reuses one of them would be taken for the preset.
constexpr int32_t SelezionaColore = 888964;
constexpr int32_t SelezionaImmagineDaLibreriaIOS = 888962;
constexpr int32_t ScattaFoto = 888963;
constexpr int32_t SelezionaImmagineDaCartellaNelBundle = 888961;
constexpr int32_t Duplica = 888972;
constexpr int32_t Elimina = 888973;  // also "remove photo" and "remove colour"
constexpr int32_t Annulla = 999901;
}  // namespace MenuInferioreAScomparsa_Cmd

// One row of the menu: visibility, text, image name and command id. The setters are independent of
// each other, so changing the text of a preset item keeps its command id, and with it the meaning
// of the choice.
class TMenuInferioreAScomparsa_Definizione_Item {
public:
    bool Visible() const { return FVisible; }
    void SetVisible(bool a_value) { FVisible = a_value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& a_value) { FText = a_value; }
    const QString& ImageName() const { return FImageName; }  // carried, not shown
    void SetImageName(const QString& a_value) { FImageName = a_value; }
    int32_t MenuItemId() const { return FMenuItemId; }
    void SetMenuItemId(int32_t a_value) { FMenuItemId = a_value; }

    // Each preset makes the item visible with its text (by id) and command id.
    void SetDefaultsFor_SelezionaColore();                       // 1045, 888964
    void SetDefaultsFor_SelezionaImmagineDaLibreriaIOS();        // 1046, 888962
    void SetDefaultsFor_ScattaFoto();                            // 1047, 888963
    void SetDefaultsFor_SelezionaImmagineDaCartellaNelBundle();  // 1048, 888961
    void SetDefaultsFor_EliminaFoto();                           // 1049, 888973
    void SetDefaultsFor_EliminaColore();                         // 1050, 888973
    void SetDefaultsFor_Duplica();                               // 1051, 888972
    void SetDefaultsFor_Elimina();                               // 1052, 888973
    void SetDefaultsFor_Annulla();                               // 1053, 999901
    // Invisible, empty text, id -1.
    void Nascondi();

private:
    // Shared by all presets; takes the id of a translated text, not the text itself.
    void Imposta(int a_testoId, int32_t a_menuItemId);

    // A new item is hidden until a preset or SetVisible shows it.
    bool FVisible = false;
    QString FText;
    QString FImageName;
    // Starts at 0, while Nascondi sets -1; neither equals a preset command id.
    int32_t FMenuItemId = 0;
};

// Owns its four items for its whole life. The unique_ptr members make it movable but not copyable.
class TMenuInferioreAScomparsa_Definizione {
public:
    TMenuInferioreAScomparsa_Definizione();

    const QString& MenuId() const { return FMenuId; }
    void SetMenuId(const QString& a_value) { FMenuId = a_value; }
    int32_t UserData_Int() const { return FUserData_Int; }
    void SetUserData_Int(int32_t a_value) { FUserData_Int = a_value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& a_value) { FTitle = a_value; }

    // The returned pointer is still owned by the definition and must not be deleted or kept longer
    // than it. The item can be changed even through a const definition, because constness does not
    // extend to what the pointer refers to.
    TMenuInferioreAScomparsa_Definizione_Item* MenuItem1() const { return FMenuItem1.get(); }
    TMenuInferioreAScomparsa_Definizione_Item* MenuItem2() const { return FMenuItem2.get(); }
    TMenuInferioreAScomparsa_Definizione_Item* MenuItem3() const { return FMenuItem3.get(); }
    // Set with SetDefaultsFor_Annulla at creation.
    TMenuInferioreAScomparsa_Definizione_Item* MenuItemCancel() const { return FMenuItemCancel.get(); }

private:
    QString FMenuId;
    int32_t FUserData_Int = 0;
    QString FTitle;
    std::unique_ptr<TMenuInferioreAScomparsa_Definizione_Item> FMenuItem1;
    std::unique_ptr<TMenuInferioreAScomparsa_Definizione_Item> FMenuItem2;
    std::unique_ptr<TMenuInferioreAScomparsa_Definizione_Item> FMenuItem3;
    std::unique_ptr<TMenuInferioreAScomparsa_Definizione_Item> FMenuItemCancel;
};

// The command chosen in a bottom menu.
class TMenuInferioreAScomparsa_Message : public TMessageBase {
public:
    // The flags follow from a_menuItemId: 888973 sets only IsDelete, 999901 only IsCancel, and an
    // id such as 888963 leaves all three false.
    TMenuInferioreAScomparsa_Message(const QString& a_menuId, int32_t a_menuItemId, int32_t a_userDataInt);

    const QString& MenuId() const { return FMenuId; }
    int32_t MenuItemId() const { return FMenuItemId; }
    int32_t UserData_Int() const { return FUserData_Int; }
    bool IsCancel() const { return FIsCancel; }  // 999901
    bool IsCopy() const { return FIsCopy; }      // 888972
    bool IsDelete() const { return FIsDelete; }  // 888973

private:
    // The fields have no setters, so every listener of one message reads the same values.
    QString FMenuId;
    int32_t FMenuItemId;
    int32_t FUserData_Int;
    bool FIsCancel;
    bool FIsCopy;
    bool FIsDelete;
};
