#pragma once
// The shape of the establishment's booking codes: an ordered list of sections, each adding one
// piece of text (a fixed text, the year, the month, the date, the time, a progressive number,
// a random code, or the code of the device, of the operator or of the booking's source); the
// default shape; the edit operations of the definition editor; and the definition's JSON
// document ("bookingCodeFormat.json").

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONArray;
class TJSONObject;
class TJSONValue;

// Ordinals are stored: never reorder.
enum class TBookingCode_Section : uint8_t {
    bcs_NotSpecified = 0,
    bcs_Text = 1,
    bcs_Year = 2,
    bcs_Month = 3,
    bcs_Date = 4,
    bcs_Time = 5,
    bcs_SequentialNumber = 6,
    bcs_RandomCode_Numerical = 7,
    bcs_RandomCode_Alphabetical = 8,
    bcs_RandomCode_Alphanumeric = 9,
    bcs_DeviceCode = 10,
    bcs_OperatorCode = 11,
    bcs_AppCode = 12,
};

struct TBookingCode_SectionHelper {
    TBookingCode_SectionHelper() = delete;
    // "Testo libero", "Anno" ...; "Error Message" for a value outside 0..12.
    static QString ToDisplayText(TBookingCode_Section AValue);
    // Kinds 6 to 9: they tell bookings apart.
    static bool IsEnumerating(TBookingCode_Section AValue);
};

class TBookingCode_SectionItem {
public:
    void Clear() { *this = TBookingCode_SectionItem(); }
    std::unique_ptr<TBookingCode_SectionItem> DeepClone() const;
    void DeepCopy(const TBookingCode_SectionItem* ASource);
    bool IsEqual(const TBookingCode_SectionItem* AOther) const;

    int32_t Position = 0;  // 1 = first; 0 or less = not placed yet
    TBookingCode_Section Section = TBookingCode_Section::bcs_NotSpecified;
    int32_t Length = 0;  // the year's and month's format, the enumerating kinds' length
    QString Text;        // of a bcs_Text section
};

class TBookingCode_SectionItems {
public:
    TBookingCode_SectionItems();
    ~TBookingCode_SectionItems();
    TBookingCode_SectionItems(const TBookingCode_SectionItems&) = delete;
    TBookingCode_SectionItems& operator=(const TBookingCode_SectionItems&) = delete;

    void Clear();
    int Count() const { return int(FItems.size()); }
    // Takes the item (nothing for null). A positive position already held raises "Error
    // Message" (nothing added); a position of 0 or less becomes GetMaxPosition + 1.
    void Add(std::unique_ptr<TBookingCode_SectionItem> AItem);
    int32_t GetMaxPosition() const;
    TBookingCode_SectionItem* Find_byPosition(int32_t APosition) const;
    TBookingCode_SectionItem* Find_byKind(TBookingCode_Section AKind) const;
    bool Kind_Exists(TBookingCode_Section AKind) const { return Find_byKind(AKind) != nullptr; }
    bool KindExists_Enumeration() const;
    // Removes the item and numbers the others 1, 2, 3 ... in their order; false when none has it.
    [[nodiscard]] bool Delete_byPosition(int32_t APosition);
    // By ascending position (the list keeps the items).
    QList<TBookingCode_SectionItem*> ToArray() const;
    std::unique_ptr<TBookingCode_SectionItems> DeepClone() const;
    // Clones of the source's items in position order, positions as they are; null clears.
    void DeepCopy(const TBookingCode_SectionItems* ASource);

private:
    std::vector<std::unique_ptr<TBookingCode_SectionItem>> FItems;
};

class TBookingCodeDefinition {
public:
    TBookingCodeDefinition();
    ~TBookingCodeDefinition();
    TBookingCodeDefinition(const TBookingCodeDefinition&) = delete;
    TBookingCodeDefinition& operator=(const TBookingCodeDefinition&) = delete;

    void Clear();
    std::unique_ptr<TBookingCodeDefinition> DeepClone() const;
    void DeepCopy(const TBookingCodeDefinition* ASource);  // null clears
    // Some section, and one of the enumerating kinds among them.
    [[nodiscard]] bool CanGenerateValidCode() const;

    TBookingCode_SectionItems* Sections() const { return FSections.get(); }

    QString BookingCodeDefinitionId;
    QString Name;
    TDateTime CreatedDT_UTC = 0;
    QString CreatedByOperatorId;
    TDateTime ModifiedDT_UTC = 0;
    QString ModifiedByOperatorId;

private:
    std::unique_ptr<TBookingCode_SectionItems> FSections;
};

struct TBookingCodeDefinitionFactory {
    TBookingCodeDefinitionFactory() = delete;
    // A new default definition (new id, now): two-digit year "." six-digit number "." device code.
    static std::unique_ptr<TBookingCodeDefinition> CreateDefault();
};

// The editor's operations; each answers whether something changed, and ANewPosition the
// position to select afterwards.
struct TBookingCodeDefinition_EditHelper {
    TBookingCodeDefinition_EditHelper() = delete;
    [[nodiscard]] static bool MoveUp(TBookingCodeDefinition* AModel, int32_t APosition, int32_t& ANewPosition);
    [[nodiscard]] static bool MoveDown(TBookingCodeDefinition* AModel, int32_t APosition, int32_t& ANewPosition);
    [[nodiscard]] static bool Delete(TBookingCodeDefinition* AModel, int32_t APosition, int32_t& ANewPosition);
};

// {"bookingCodeDefinition":{...}}: empty texts, zero numbers and zero dates are left out.
class TBookingCodeDefinition_JSONWriter : public TQBX_JsonWriterBase {
public:
    TBookingCodeDefinition_JSONWriter();
    ~TBookingCodeDefinition_JSONWriter() override;

    void Write_Section(const TBookingCode_SectionItem* ASource, TJSONObject* AJO) const;
    // Null for a null or empty list.
    std::unique_ptr<TJSONArray> Write_Sections(const TBookingCode_SectionItems* ASource) const;
    void Write_BookingCodeDefinition_ToJSONObject(const TBookingCodeDefinition* ASource, TJSONObject* AJO) const;
    // False for an empty path or any failure.
    [[nodiscard]] bool WriteToFile(const TBookingCodeDefinition* ASource, const QString& AFilePathAndName);
    // "" for a null definition or a failure.
    QString WriteToString(const TBookingCodeDefinition* ASource) const;
    [[nodiscard]] static bool WriteToFile_Static(const TBookingCodeDefinition* ASource,
                                                 const QString& AFilePathAndName);
    static QString WriteToString_Static(const TBookingCodeDefinition* ASource);
};

class TBookingCodeDefinition_JSONReader : public TQBX_Json_ReaderBase {
public:
    TBookingCodeDefinition_JSONReader();
    ~TBookingCodeDefinition_JSONReader() override;

    // One section; raises for a number that is no integer.
    void Read_Course(const TJSONObject* AJO, TBookingCode_SectionItem* ADest) const;
    // Clears ADest and adds every object element (a repeated positive position raises).
    void Read_CourseList(const TJSONArray* AJA, TBookingCode_SectionItems* ADest) const;
    // The "bookingCodeDefinition" member, or the object itself when it has none.
    void Read_CourseList_FromJSONObject(const TJSONObject* AJO, TBookingCodeDefinition* ADest) const;
    // Null unless a JSON object; reading errors reach the caller.
    std::unique_ptr<TBookingCodeDefinition> CreateFromJSONValue(const TJSONValue* AJV) const;
    // Null for a missing or unreadable file, no JSON or any reading error; never raise.
    std::unique_ptr<TBookingCodeDefinition> CreateFromFile(const QString& AFilePathAndName) const;
    std::unique_ptr<TBookingCodeDefinition> CreateFromString(const QString& AText) const;
    static std::unique_ptr<TBookingCodeDefinition> CreateFromJSONValue_Static(const TJSONValue* AJV);
    static std::unique_ptr<TBookingCodeDefinition> CreateFromFile_Static(const QString& AFilePathAndName);
    static std::unique_ptr<TBookingCodeDefinition> CreateFromString_Static(const QString& AText);
};
