#pragma once
// The registry of services: code asks for an implementation of an interface by the interface's
// id (a GUID) without naming the class behind it. Each id is registered with a factory that
// makes a new object at every request; a few services are also kept as ready objects by name.
// Ids are compared as GUIDs (their 128 bits), so a text id matches in any letter case, with or
// without braces.

#include <QAnyStringView>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>


namespace ServicesDiscovery_Detail {
consteval unsigned HexDigit(char a_c) {
    if (a_c >= '0' && a_c <= '9') return unsigned(a_c - '0');
    if (a_c >= 'A' && a_c <= 'F') return unsigned(a_c - 'A' + 10);
    if (a_c >= 'a' && a_c <= 'f') return unsigned(a_c - 'a' + 10);
    throw "not a hexadecimal digit";
}
consteval unsigned long long Hex(const char* a_text, int a_from, int a_count) {
    unsigned long long value = 0;
    for (int i = 0; i < a_count; ++i) value = value * 16 + HexDigit(a_text[a_from + i]);
    return value;
}
}  // namespace ServicesDiscovery_Detail

// An interface id written as in the code that declares it: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
// Checked when compiling.
consteval QUuid InterfaceId(const char* a_text) {
    using namespace ServicesDiscovery_Detail;
    for (int i = 0; i < 38; ++i)
        if (a_text[i] == 0) throw "an interface id has 38 characters";
    if (a_text[38] != 0 || a_text[0] != '{' || a_text[9] != '-' || a_text[14] != '-' || a_text[19] != '-' ||
        a_text[24] != '-' || a_text[37] != '}')
        throw "an interface id is written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    return QUuid(uint(Hex(a_text, 1, 8)), ushort(Hex(a_text, 10, 4)), ushort(Hex(a_text, 15, 4)),
                 uchar(Hex(a_text, 20, 2)), uchar(Hex(a_text, 22, 2)), uchar(Hex(a_text, 25, 2)),
                 uchar(Hex(a_text, 27, 2)), uchar(Hex(a_text, 29, 2)), uchar(Hex(a_text, 31, 2)),
                 uchar(Hex(a_text, 33, 2)), uchar(Hex(a_text, 35, 2)));
}

class TServicesDiscovery {
public:
    using TServiceFactory = std::function<std::shared_ptr<void>()>;

    // The start-up registration that every lookup runs first (the application layer installs it).
    static void SetRegistration(void (*ARegistration)());

    // Registers class C (default-constructible, implementing interface I) under the interface id.
    // An id registered twice, or the null id, raises Exception.
    template <class I, class C>
    static void RegisterServiceClassType(const QUuid& IID) {
        static_assert(std::is_base_of_v<I, C>, "the registered class implements the interface");
        static_assert(std::is_default_constructible_v<C>, "the registered class is made without arguments");
        RegisterErased(IID, std::type_index(typeid(I)),
                       [] { return std::shared_ptr<void>(std::static_pointer_cast<I>(std::make_shared<C>())); });
    }

    // The same with a factory of one's own; a factory answering null means "not available".
    template <class I>
    static void RegisterServiceFactory(const QUuid& IID, std::function<std::shared_ptr<I>()> AFactory) {
        RegisterErased(IID, std::type_index(typeid(I)),
                       [factory = std::move(AFactory)] { return std::shared_ptr<void>(factory()); });
    }

    // Runs the start-up registration if it has not run yet. Intf is set to a new object made by
    // the factory of the id, or to null; True when an object was made. False for an id never
    // registered, an id registered for another interface than I, or a factory giving null.
    template <class I>
    [[nodiscard]] static bool CreateService(const QUuid& IID, std::shared_ptr<I>& Intf) {
        Intf = std::static_pointer_cast<I>(CreateErased(IID, std::type_index(typeid(I))));
        return Intf != nullptr;
    }
    // An id given as text; a text that is not a GUID finds nothing.
    template <class I>
    [[nodiscard]] static bool CreateService(QAnyStringView IID, std::shared_ptr<I>& Intf) {
        return CreateService(QUuid::fromString(IID), Intf);
    }

    // As CreateService, but raises Exception "[ServicesDiscovery.CreateValidService] Service not
    // found. Service Name: "%s"." when no object could be made. Every call makes a new object.
    template <class I>
    static void CreateValidService(const QUuid& IID, std::shared_ptr<I>& Intf) {
        if (!CreateService(IID, Intf)) RaiseServiceNotFound(IID);
    }
    template <class I>
    static void CreateValidService(QAnyStringView IID, std::shared_ptr<I>& Intf) {
        CreateValidService(QUuid::fromString(IID), Intf);
    }
    template <class I>
    static std::shared_ptr<I> CreateValidService(const QUuid& IID) {
        std::shared_ptr<I> intf;
        CreateValidService(IID, intf);
        return intf;
    }

    // A ready object under a name (compared exactly, case-sensitive); a name registered twice
    // raises Exception.
    template <class I>
    static void RegisterService(const QString& AName, std::shared_ptr<I> AIntf) {
        RegisterNamedErased(AName, std::type_index(typeid(I)), std::shared_ptr<void>(std::move(AIntf)));
    }
    // Runs the start-up registration if it has not run yet; the object registered under the name,
    // or null (also when it was registered as another interface than I).
    template <class I>
    static std::shared_ptr<I> GetService(const QString& AName) {
        return std::static_pointer_cast<I>(GetNamedErased(AName, std::type_index(typeid(I))));
    }

private:
    static void RegisterErased(const QUuid& IID, std::type_index AInterface, TServiceFactory AFactory);
    static std::shared_ptr<void> CreateErased(const QUuid& IID, std::type_index AInterface);
    [[noreturn]] static void RaiseServiceNotFound(const QUuid& IID);
    static void RegisterNamedErased(const QString& AName, std::type_index AInterface, std::shared_ptr<void> AIntf);
    static std::shared_ptr<void> GetNamedErased(const QString& AName, std::type_index AInterface);
};
