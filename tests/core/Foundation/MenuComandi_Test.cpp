/*
 * Checks the command data behind two menus without opening a window. A numeric command id ties the
 * pieces together: it finds the side menu's entry, becomes the tag of the list item built from
 * that entry, travels in the message sent for a command, and decides the cancel, copy and delete
 * flags of the bottom menu's message. Ids and Italian captions are pinned as literals, so a change
 * in the tables has to be repeated here. The message test goes through the process-wide message
 * manager and removes its subscription before it ends.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "Foundation/MenuInferioreAScomparsa_Unit.h"
#include "Foundation/TListBoxItemDescription_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"

using namespace Qt::StringLiterals;

namespace MenuComandi_Test_detail {

TEST(MainMenuCommands, SetUpStepsCarryTheirNumberAndUnknownIdsGiveNothing) {
    const auto stagioni = TMenuLaterale_Comandi::TrovaVoce(23);
    ASSERT_TRUE(stagioni);
    EXPECT_EQ(stagioni->Testo, u"1. Stagioni"_s);
    EXPECT_TRUE(stagioni->SimboloPiu);
    const auto attivita = TMenuLaterale_Comandi::TrovaVoce(1);
    ASSERT_TRUE(attivita);
    EXPECT_EQ(attivita->Testo, u"Attività"_s);
    EXPECT_FALSE(attivita->SimboloPiu);
    EXPECT_EQ(attivita->TextColor, 0xFF000000u);
    EXPECT_EQ(attivita->TipoImmagine, 0);
    // An id outside the table gives an empty result, not a default entry, so callers have to test
    // it before reading a field.
    EXPECT_FALSE(TMenuLaterale_Comandi::TrovaVoce(99));

    const QList<std::pair<int, QString>> passi{{32, u"2. Modifica spiaggia"_s},
                                               {24, u"3. Risorse"_s},
                                               {22, u"4. Pacchetti"_s},
                                               {76, u"5. Listino prezzi"_s},
                                               {75, u"6. Codice prenotazione"_s}};
    // The id streamed after the check names the failing row, since one source line serves the
    // whole list.
    for (const auto& [id, testo] : passi) EXPECT_EQ(TMenuLaterale_Comandi::TrovaVoce(id)->Testo, testo) << id;
}

TEST(MainMenuCommands, DescriptionOfACommandIsItsListItem) {
    const auto d = MenuLaterale_CreaDescrizioneVoce(23);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Text, u"1. Stagioni"_s);
    EXPECT_TRUE(d->DetailText.isEmpty());
    EXPECT_TRUE(d->Immagine_PercorsoENome.isEmpty());
    EXPECT_EQ(d->TextColor, 0xFF000000u);
    // The accessory follows the entry's SimboloPiu flag: entry 23 has it set and gets aMore, entry
    // 1 does not and gets aNone.
    EXPECT_EQ(d->SimboloADestra, TListBoxItemAccessory::aMore);
    EXPECT_EQ(d->TagValue, 23);
    EXPECT_EQ(MenuLaterale_CreaDescrizioneVoce(1)->SimboloADestra, TListBoxItemAccessory::aNone);
    EXPECT_EQ(MenuLaterale_CreaDescrizioneVoce(99), nullptr);
}

TEST(MainMenuCommands, TableHasThirtyEightDistinctIds) {
    const QList<int32_t> ids = TMenuLaterale_Comandi::ElencoId();
    EXPECT_EQ(ids.size(), 38);
    // A set drops repeats, so two entries sharing an id would leave 37 here while the list still
    // counted 38.
    EXPECT_EQ(QSet<int32_t>(ids.begin(), ids.end()).size(), 38);
}

TEST(MainMenuCommands, MessageCarriesTheCommandSynchronously) {
    int32_t got = 0;
    // The lambda holds a reference to a local and the default manager outlives this test, so the
    // id is kept to end the subscription in time.
    const int32_t sid = TMessageManager::DefaultManager().SubscribeToMessage<TMessageFromMainMenu>(
        [&](const void*, const TMessageFromMainMenu& m) { got = m.MenuItemId(); });
    // No event loop runs between this call and the check of the value, so delivery has to finish
    // before Invia returns.
    TMessageFromMainMenu::Invia(54002);
    TMessageManager::DefaultManager().Unsubscribe<TMessageFromMainMenu>(sid);
    EXPECT_EQ(got, 54002);
}

struct TFlagCase {
    int32_t id;
    bool cancel, copy, del;
};

TEST(BottomMenuMessage, FlagsFollowTheCommandId) {
    // The last row belongs to none of the three groups, which shows that all the flags may be
    // false together.
    const TFlagCase cases[] = {{999901, true, false, false},
                               {888972, false, true, false},
                               {888973, false, false, true},
                               {888964, false, false, false}};
    for (const auto& c : cases) {
        const TMenuInferioreAScomparsa_Message m(u"MIS_MenuId_1"_s, c.id, 5);
        EXPECT_EQ(m.IsCancel(), c.cancel) << c.id;
        EXPECT_EQ(m.IsCopy(), c.copy) << c.id;
        EXPECT_EQ(m.IsDelete(), c.del) << c.id;
        EXPECT_EQ(m.UserData_Int(), 5);
        EXPECT_EQ(m.MenuId(), u"MIS_MenuId_1"_s);
    }
}

TEST(BottomMenuDefinition, NewDefinitionHasOnlyTheCancelCommand) {
    TMenuInferioreAScomparsa_Definizione d;
    EXPECT_FALSE(d.MenuItem1()->Visible());
    // A fresh item has id 0, whereas one cleared by Nascondi has -1; the two states are not
    // interchangeable.
    EXPECT_EQ(d.MenuItem1()->MenuItemId(), 0);
    EXPECT_TRUE(d.MenuItemCancel()->Visible());
    EXPECT_EQ(d.MenuItemCancel()->Text(), u"Annulla"_s);
    EXPECT_EQ(d.MenuItemCancel()->MenuItemId(), 999901);
}

TEST(BottomMenuDefinition, PresetsSetTextAndCommandAndNascondiClearsThem) {
    using TPreset = void (TMenuInferioreAScomparsa_Definizione_Item::*)();
    const struct {
        TPreset preset;
        const char16_t* text;
        int32_t id;
    } cases[] = {
        {&TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_SelezionaColore, u"Seleziona colore", 888964},
        {&TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_SelezionaImmagineDaLibreriaIOS, u"Libreria foto",
         888962},
        {&TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_ScattaFoto, u"Scatta foto", 888963},
        {&TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_SelezionaImmagineDaCartellaNelBundle,
         u"Immagini predefinite", 888961},
        {&TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_EliminaFoto, u"Rimuovi foto", 888973},
        {&TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_EliminaColore, u"Rimuovi colore", 888973},
        {&TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_Duplica, u"Duplica", 888972},
        {&TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_Elimina, u"Elimina", 888973},
    };
    // Each row gets a new item, so a value left by an earlier preset cannot hide one that the
    // current preset fails to set.
    for (const auto& c : cases) {
        TMenuInferioreAScomparsa_Definizione_Item item;
        (item.*c.preset)();
        EXPECT_TRUE(item.Visible());
        EXPECT_EQ(item.Text(), QString::fromUtf16(c.text));
        EXPECT_EQ(item.MenuItemId(), c.id);
        item.Nascondi();
        EXPECT_FALSE(item.Visible());
        EXPECT_TRUE(item.Text().isEmpty());
        EXPECT_EQ(item.MenuItemId(), -1);
    }
}

}  // namespace
