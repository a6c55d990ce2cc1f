/*
 * Checks that receipt layouts survive being written to a signed JSON store and read back, and that
 * a store altered after signing is refused. Most tests build the same list with ThreeLayouts, turn
 * it into text with Write, change the parsed text through Edited, and hand the result to Read. A
 * null result means the whole store was refused, while an empty list is a valid answer. Edited
 * leaves the signatures as they were, so a test that wants changed content accepted has to sign it
 * again itself. Lists are compared by the text of their unsigned inner documents, because two
 * store texts of one list differ.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "ReceiptLayout_TestSupport.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Printing/TPOSReceiptLayout_Factory_Unit.h"
#include "Printing/TPOSTicket_Layout_JSON_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptLayoutStore_Test_detail {

using S = TESCPOS_Ticket_SectionId;

// Both keys have 64 characters, the same length the installation key is expected to have in the
// last test.
const QString kKey = u"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"_s;
const QString kOtherKey = u"ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100"_s;

// Three layouts that between them set every kind of value.
std::unique_ptr<TPOSReceiptLayouts> ThreeLayouts() {
    // The first layout carries the unusual values, the second is marked deleted, and the third has
    // no sections, name or write time. Several tests pick a layout by its index for exactly these
    // traits, so keep the order.
    auto list = std::make_unique<TPOSReceiptLayouts>();
    auto a = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    a->TicketLayoutName = u"Cassa spiaggia è più"_s;
    // The 123 milliseconds are there so that a time cut to whole seconds would fail the
    // comparison.
    a->LastWriteDT_UTC = DateTimeCore::EncodeDateTime(2026, 7, 3, 9, 5, 41, 123);
    a->LastWriteUserId = u"u-7"_s;
    a->WriteCount = 4;
    a->IsVATGroupCodeVisible = true;
    a->Title()->Definition.RowsUsed = 3;
    a->Title()->Definition.Row2.SetText_Center(u"Bagno Marino"_s);
    a->Title()->Definition.Row2.Style.Size = TTextSizeMode::tsm_DoubleWH;
    a->Title()->Definition.Row2.Style.Reverse = true;
    a->NVTopLogo()->Definition.Print = true;
    a->NVTopLogo()->Definition.KC1 = 48;
    a->NVTopLogo()->Definition.ScaleY = 2;
    a->Items()->Definition.Column_Quantity.ValueStyle.Qty_XSymbolMode = TItems_QuantityColumn_XSymbolMode::iqcxm_UserDefinedSymbol;
    a->Items()->Definition.Column_Quantity.ValueStyle.Qty_XSymbol = u"×"_s;
    a->Payments()->Definition.Column_Value.ValueStyle.CurrencySymbolMode = TCurrencySymbolMode::csm_UserText;
    a->Payments()->Definition.Column_Value.ValueStyle.CurrencySymbol = u"€"_s;
    a->VATTable()->Visible = false;
    // The only layout marked deleted, and so the one whose envelope carries the optional deleted
    // member.
    auto b = TPOSReceiptLayout_Factory::Create_byPurpose_BestChoice(TPOS_Ticket_Purpose::postp_Preconto,
                                                                   TPrinterPhys_PaperWidthMM::pppwmm_58mm);
    b->IsDeleted = true;
    auto c = std::make_unique<TPOSReceiptLayout>();
    c->TicketLayoutUID = u"{empty-one}"_s;
    list->Add(std::move(a));
    list->Add(std::move(b));
    list->Add(std::move(c));
    return list;
}

// The key is passed explicitly, so these tests do not depend on the installation key that the
// default constructors use.
QString Write(const TPOSReceiptLayouts* a_list, const QString& a_key = kKey) {
    return TPOSTicket_Layout_JSONWriter(a_key).TicketLayouts_to_String(a_list);
}
std::unique_ptr<TPOSReceiptLayouts> Read(const QString& a_text, const QString& a_key = kKey) {
    return TPOSReceiptLayouts_JSONReader(a_key).String_to_TicketLayouts(a_text);
}

// Each layout as the text of its own document: equal texts mean equal values.
QStringList LayoutTexts(const TPOSReceiptLayouts& a_list) {
    // The inner document holds neither salt nor hash, so its text is the same on every write of
    // equal values. Section view model ids are not part of it either: the round trip test finds
    // equal texts although the ids differ.
    QStringList out;
    TPOSTicket_Layout_JSONWriter writer(kKey);
    for (const auto* layout : a_list.ToArray()) {
        TJSONObject jo;
        writer.Write_TicketLayout(layout, &jo);
        out << jo.ToJSON();
    }
    return out;
}

// The store text with one change made to its parsed form.
QString Edited(const QString& a_text, const std::function<void(TJSONObject* a_store)>& a_edit) {
    // The object given to a_edit belongs to root, so pointers taken from it must not outlive the
    // callback.
    auto root = TJSONObject::ParseJSONObject(a_text);
    a_edit(root->GetObject(u"receipt_layout_store"_s));
    return root->ToJSON();
}
TJSONObject* Envelope(TJSONObject* a_store, int a_index) {
    return a_store->GetArray(u"layoutList"_s)->Items(a_index)->AsObject();
}
// The writer puts signatures in the same order as the layouts, so one index addresses a layout's
// envelope and its signature.
TJSONObject* Signature(TJSONObject* a_store, int a_index) {
    return a_store->GetArray(u"layoutSignatureList"_s)->Items(a_index)->AsObject();
}
void SetMember(TJSONObject* a_jo, const QString& a_name, std::unique_ptr<TJSONValue> a_value) {
    // An existing member keeps its place among the others and a missing one is appended. The
    // append matters for the deleted flag, which is left out when false.
    if (TJSONPair* p = a_jo->Get(a_name))
        p->SetJsonValue(std::move(a_value));
    else
        a_jo->AddPair(a_name, std::move(a_value));
}
// The member must exist: GetValue gives null for a missing name and the result is dereferenced
// unchecked.
QString StringOf(TJSONObject* a_jo, const QString& a_name) { return a_jo->GetValue(a_name)->Value(); }
// One character changed at a_index (letters and digits stay letters and digits).
QString Flip(QString a_text, int a_index) {
    const QChar c = a_text.at(a_index);
    // The result differs from the input for every character: 'A' becomes 'B', '0' becomes '1', '7'
    // becomes '0', and anything else, such as 'k' or '+', becomes 'A'.
    a_text[a_index] = c == u'A' ? u'B' : (c == u'0' ? u'1' : (c.isDigit() ? u'0' : u'A'));
    return a_text;
}

TEST(ReceiptLayoutStore, AListReadsBackEqualWithTimesToTheMillisecond) {
    const auto list = ThreeLayouts();
    const QString text = Write(list.get());
    ASSERT_FALSE(text.isEmpty());
    const auto back = Read(text);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(LayoutTexts(*back), LayoutTexts(*list));
    const auto* a = back->ToArray()[0];
    EXPECT_EQ(a->LastWriteDT_UTC, DateTimeCore::EncodeDateTime(2026, 7, 3, 9, 5, 41, 123));
    EXPECT_EQ(a->TicketLayoutName, u"Cassa spiaggia è più"_s);
    EXPECT_EQ(a->Items()->Definition.Column_Quantity.ValueStyle.Qty_XSymbol, u"×"_s);
    EXPECT_FALSE(a->VATTable()->Visible);
    EXPECT_EQ(a->Title()->Definition.RowsUsed, 3);
    // The third layout was never written, so its time goes out as an empty string and must come
    // back as 0.
    EXPECT_EQ(back->ToArray()[2]->LastWriteDT_UTC, 0.0);
    EXPECT_TRUE(back->ToArray()[1]->IsDeleted);
    EXPECT_NE(a->Title()->ViewModelId, list->ToArray()[0]->Title()->ViewModelId) << "read sections are new sections";
}

TEST(ReceiptLayoutStore, TheTextIsCompactAsciiWithBase64LinesAndMembersInOrder) {
    const auto list = ThreeLayouts();
    const QString text = Write(list.get());
    for (QChar c : text) ASSERT_LT(c.unicode(), 128);
    EXPECT_TRUE(text.startsWith(u"{\"receipt_layout_store\":{\"layoutList\":[{\"receiptLayout_uid\":\""_s));
    auto root = TJSONObject::ParseJSONObject(text);
    TJSONObject* store = root->GetObject(u"receipt_layout_store"_s);
    QStringList names;
    // Envelope 1 is the deleted layout, the one that shows all eight members.
    for (const TJSONPair& p : *Envelope(store, 1)) names << p.Name();
    EXPECT_EQ(names, (QStringList{u"receiptLayout_uid"_s, u"receiptLayout_name"_s, u"receiptLayout_purpose"_s,
                                  u"receiptLayout_lastwrite"_s, u"receiptLayout_paperWidth"_s, u"receiptLayout_deleted"_s,
                                  u"receiptLayout_encoder"_s, u"receiptLayout_raw"_s}));
    EXPECT_FALSE(Envelope(store, 0)->GetValue(u"receiptLayout_deleted"_s)) << "a false flag is left out";
    EXPECT_EQ(StringOf(Envelope(store, 2), u"receiptLayout_lastwrite"_s), QString());
    EXPECT_EQ(StringOf(Envelope(store, 0), u"receiptLayout_lastwrite"_s), u"2026-07-03T09:05:41.123Z"_s);

    const QString raw = StringOf(Envelope(store, 0), u"receiptLayout_raw"_s);
    const QStringList lines = raw.split(u"\r\n"_s);
    ASSERT_GT(lines.size(), 2);
    // Every line except the last must be full. 76 Base64 characters carry 57 bytes of the inner
    // document.
    for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 76) << i;
    EXPECT_LE(lines.last().size(), 76);
    // fromBase64 skips characters outside the alphabet by default, so the line breaks need not be
    // removed first.
    const QString inner = QString::fromUtf8(QByteArray::fromBase64(raw.toLatin1()));
    EXPECT_TRUE(inner.startsWith(u"{\"receiptLayout\":{\"uid\":\""_s));
    // Compared without case because the hex digits of an escape may be written as 00e8 or 00E8.
    EXPECT_TRUE(inner.contains(u"\"name\":\"Cassa spiaggia \\u00e8 pi\\u00f9\""_s, Qt::CaseInsensitive)) << inner.left(200).toStdString();
    EXPECT_FALSE(inner.contains(u"\": "_s) || inner.contains(u", \""_s) || inner.contains(u'\n')) << "compact";

    const TJSONObject* sig = Signature(store, 0);
    EXPECT_EQ(sig->GetValue(u"version"_s)->Value(), u"1"_s);
    EXPECT_EQ(sig->GetValue(u"salt"_s)->Value().size(), 64);
    EXPECT_EQ(sig->GetValue(u"hash"_s)->Value().size(), 44);
}

TEST(ReceiptLayoutStore, TwoWritesDifferAndBothReadBack) {
    const auto list = ThreeLayouts();
    const QString one = Write(list.get());
    const QString two = Write(list.get());
    // A changed store text therefore does not mean that a layout changed; compare LayoutTexts for
    // that.
    EXPECT_NE(one, two);
    ASSERT_NE(Read(one), nullptr);
    ASSERT_NE(Read(two), nullptr);
    EXPECT_EQ(LayoutTexts(*Read(two)), LayoutTexts(*list));
}

TEST(ReceiptLayoutStore, AnyChangedCharacterOfARawTextSaltOrHashRefusesTheStore) {
    const auto list = ThreeLayouts();
    const QString text = Write(list.get());
    auto root = TJSONObject::ParseJSONObject(text);
    TJSONObject* store = root->GetObject(u"receipt_layout_store"_s);
    struct Field {
        const char* Name;
        // A function rather than a pointer, because the same lookup runs on two trees: the one
        // parsed here for the original value and the one Edited parses for the change.
        std::function<TJSONObject*(TJSONObject*)> Holder;
        QString Member;
    };
    const Field fields[] = {
        {"raw", [](TJSONObject* s) { return Envelope(s, 1); }, u"receiptLayout_raw"_s},
        {"salt", [](TJSONObject* s) { return Signature(s, 1); }, u"salt"_s},
        {"hash", [](TJSONObject* s) { return Signature(s, 1); }, u"hash"_s},
    };
    for (const Field& f : fields) {
        const QString value = StringOf(f.Holder(store), f.Member);
        // First, middle and near the end. Base64 padding is at most two characters, so the third
        // from last is still data; for the 44 character hash that is index 41.
        for (int index : {0, int(value.size()) / 2, int(value.size()) - 3}) {
            SCOPED_TRACE(testing::Message() << f.Name << " at " << index);
            const QString changed = Edited(text, [&](TJSONObject* s) {
                SetMember(f.Holder(s), f.Member, std::make_unique<TJSONString>(Flip(value, index)));
            });
            // Only the second layout was touched, yet nothing is returned: one bad signature
            // refuses all three layouts.
            EXPECT_EQ(Read(changed), nullptr);
        }
    }
}

TEST(ReceiptLayoutStore, AnEnvelopeThatDisagreesRefusesButAPaperWidthIsNotCompared) {
    const auto list = ThreeLayouts();
    const QString text = Write(list.get());
    struct Case {
        const char* Name;
        QString Member;
        // Makes a new node on each call, since SetMember takes ownership of the value and the
        // const cases cannot be moved from.
        std::function<std::unique_ptr<TJSONValue>()> Value;
        bool Reads;
    };
    const Case cases[] = {
        {"name", u"receiptLayout_name"_s, [] { return std::make_unique<TJSONString>(u"Altro"_s); }, false},
        {"purpose", u"receiptLayout_purpose"_s, [] { return std::make_unique<TJSONNumber>(2); }, false},
        {"time", u"receiptLayout_lastwrite"_s, [] { return std::make_unique<TJSONString>(u"2026-07-03T09:05:41.124Z"_s); }, false},
        {"deleted", u"receiptLayout_deleted"_s, [] { return std::make_unique<TJSONNumber>(1); }, false},
        {"identity", u"receiptLayout_uid"_s, [] { return std::make_unique<TJSONString>(u"{other}"_s); }, false},
        {"encoder", u"receiptLayout_encoder"_s, [] { return std::make_unique<TJSONNumber>(1); }, false},
        {"paper width", u"receiptLayout_paperWidth"_s, [] { return std::make_unique<TJSONNumber>(2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Only the envelope changes here; raw text and signature still match. The time case is off
        // by a single millisecond, and the deleted case adds a member that the first envelope did
        // not have.
        const QString changed = Edited(text, [&](TJSONObject* s) { SetMember(Envelope(s, 0), c.Member, c.Value()); });
        const auto back = Read(changed);
        ASSERT_EQ(back != nullptr, c.Reads);
        if (back) {
            // The width comes from the signed inner document, so the altered number in the
            // envelope has no effect.
            EXPECT_EQ(back->ToArray()[0]->PaperWidthMM, TPrinterPhys_PaperWidthMM::pppwmm_80mm);
        }
    }
}

TEST(ReceiptLayoutStore, AnotherKeyMissingSignaturesAndStoreShapes) {
    const auto list = ThreeLayouts();
    const QString text = Write(list.get());
    EXPECT_EQ(Read(text, kOtherKey), nullptr);
    EXPECT_EQ(Read(Edited(text, [](TJSONObject* s) { s->RemovePair(u"layoutSignatureList"_s); })), nullptr);
    EXPECT_EQ(Read(u"{\"other\":1}"_s), nullptr);
    EXPECT_EQ(Read(u"[1]"_s), nullptr);
    EXPECT_EQ(Read(QString()), nullptr);
    EXPECT_EQ(Read(u"{\"receipt_layout_store\":"_s), nullptr);
    // A store object without a layout list is an empty store, not a broken one. Callers have to
    // tell null from a count of 0.
    const auto empty = Read(u"{\"receipt_layout_store\":{}}"_s);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Count(), 0);

    // Two signatures for one identity: the later one counts.
    const QString twice = Edited(text, [](TJSONObject* s) {
        // The copy keeps the identity of the first layout but gets a wrong hash. It goes in front
        // of the three real signatures, so the store would be refused if the first match counted.
        auto first = Signature(s, 0)->CloneObject();
        SetMember(first.get(), u"hash"_s, std::make_unique<TJSONString>(u"bad"_s));
        auto* sigs = s->GetArray(u"layoutSignatureList"_s);
        auto rebuilt = std::make_unique<TJSONArray>();
        rebuilt->Add(std::move(first));
        // The items are cloned because the old array still owns them and is about to be replaced.
        for (int i = 0; i < sigs->Count(); ++i) rebuilt->Add(sigs->Items(i)->Clone());
        SetMember(s, u"layoutSignatureList"_s, std::move(rebuilt));
    });
    ASSERT_NE(Read(twice), nullptr);
    EXPECT_EQ(Read(twice)->Count(), 3);
}

TEST(ReceiptLayoutStore, ALayoutWithAnUnknownSectionKindIsDroppedAlone) {
    const auto list = ThreeLayouts();
    // The inner document of the second layout gets a section of kind 3, then is signed anew.
    TJSONObject doc;
    TPOSTicket_Layout_JSONWriter writer(kKey);
    writer.Write_TicketLayout(list->ToArray()[1], &doc);
    auto section = std::make_unique<TJSONObject>();
    // No section class answers to kind 3, so the reader cannot build this section.
    section->AddPair(u"kind"_s, 3).AddPair(u"position"_s, 20);
    doc.GetObject(u"receiptLayout"_s)->GetArray(u"sections"_s)->Add(std::move(section));
    TCryptEncodeType encoder = TCryptEncodeType::None_Base64;
    QString raw, salt, hash;
    int32_t version = 0;
    TPOSTicketLayout_CryptHelper::TicketLayout_Encode_Base64(doc.ToJSON(), encoder, raw);
    // The signature covers the encoded text, so encoding has to come first.
    TPOSTicketLayout_CryptHelper::Sign(kKey, raw, version, salt, hash);
    // Raw text, salt and hash must change together; with the old signature the whole store would
    // be refused and the dropping of one layout would not show. The version from Sign is not put
    // back, so the one from the writer stays.
    const QString text = Edited(Write(list.get()), [&](TJSONObject* s) {
        SetMember(Envelope(s, 1), u"receiptLayout_raw"_s, std::make_unique<TJSONString>(raw));
        SetMember(Signature(s, 1), u"salt"_s, std::make_unique<TJSONString>(salt));
        SetMember(Signature(s, 1), u"hash"_s, std::make_unique<TJSONString>(hash));
    });
    const auto back = Read(text);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->ToArray()[0]->TicketLayoutUID, list->ToArray()[0]->TicketLayoutUID);
    // The survivors keep their order and close the gap: the third layout is now at index 1.
    EXPECT_EQ(back->ToArray()[1]->TicketLayoutUID, list->ToArray()[2]->TicketLayoutUID);
    // Read directly, the same document raises an exception; String_to_TicketLayouts turns that
    // into leaving out the one layout.
    EXPECT_EQ(ReceiptLayout_TestSupport::MessageOf([&] {
                  TPOSReceiptLayouts_JSONReader(kKey).Read_TicketLayout(TJSONObject::ParseJSONObject(doc.ToJSON()).get());
              }),
              u"[POSTicket_Layout_JSONReader] SectionId: 3"_s);
}

TEST(ReceiptLayoutStore, ASectionPlacedBelowOneComesBackAfterTheOthers) {
    TPOSReceiptLayouts list;
    auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    // Setting the field after the section was added bypasses the placing done by Add, so the 0
    // reaches the written text.
    layout->Preconto()->OrdinalPosition = 0;
    list.Add(std::move(layout));
    const auto back = Read(Write(&list));
    ASSERT_NE(back, nullptr);
    // The other ten sections hold positions 1 to 10, so the unplaced one gets 10 + 1 = 11.
    EXPECT_EQ(back->ToArray()[0]->Preconto()->OrdinalPosition, 11);
}

TEST(ReceiptLayoutStore, TheInstallationKeyIsMadeOnceAndKeptInTheSettings) {
    TTempDocumentsFolder docs{false};
    ASSERT_TRUE(docs.IsValid());
    const QString key = TPOSTicketLayout_CryptHelper::InstallationSigningKey();
    EXPECT_EQ(key.size(), 64);
    EXPECT_EQ(TPOSTicketLayout_CryptHelper::InstallationSigningKey(), key);
    // The settings file is read from disk, which shows that the key was already saved when
    // InstallationSigningKey returned.
    QFile cfg(TCfgRepository::GetFilePathAndName());
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    const QString cfgText = QString::fromUtf8(cfg.readAll());
    EXPECT_TRUE(cfgText.contains(u"[ReceiptLayouts]"_s));
    EXPECT_TRUE(cfgText.contains(u"SigningKey="_s + key));

    const auto list = ThreeLayouts();
    const QString text = TPOSTicket_Layout_JSONWriter().TicketLayouts_to_String(list.get());
    EXPECT_FALSE(text.contains(key)) << "the key stays out of the store";
    ASSERT_NE(TPOSReceiptLayouts_JSONReader().String_to_TicketLayouts(text), nullptr);
    // Reading with the key passed by hand proves that the default constructors sign and check with
    // the installation key.
    EXPECT_NE(Read(text, key), nullptr);
    EXPECT_EQ(Read(text, kKey), nullptr);
}

}  // namespace ReceiptLayoutStore_Test_detail
