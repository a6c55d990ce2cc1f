/*
 * Tests a process-wide registry that hands out services in two ways: by id, where a class or
 * factory makes an object on request, and by name, where one ready object is shared. CreateService
 * reports failure with false and a null result, while CreateValidService raises. Registrations
 * outlast the test that made them, so the tests register under fresh ids or names, and a refused
 * duplicate leaves the first in place. The last tests go through the registration helper and use
 * the program's own services on a temporary documents folder.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#include "PathsTestFolder.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/ServicesDiscovery_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ServicesDiscovery_Test_detail {

class ITestService {
public:
    virtual ~ITestService() = default;
    virtual int Number() const = 0;
};

class TTestService : public ITestService {
public:
    int Number() const override { return 7; }
};

// Unrelated to ITestService, so it can be used to ask for a known id or name with the wrong
// interface type.
class IOtherService {
public:
    virtual ~IOtherService() = default;
};

class TOtherService : public IOtherService {};

// Every test registers under ids of its own: the registry lives as long as the process.
QUuid NewId() { return QUuid::createUuid(); }

QString NotFoundText() { return u"[ServicesDiscovery.CreateValidService] Service not found. Service Name: \"\"."_s; }

TEST(ServicesDiscoveryTest, UnknownIdAnswersFalseAndLeavesTheResultNull) {
    // The pointer starts non-null to prove that a failed request clears it and does not leave the
    // caller an old object.
    std::shared_ptr<ITestService> intf = std::make_shared<TTestService>();
    EXPECT_FALSE(TServicesDiscovery::CreateService(NewId(), intf));
    EXPECT_EQ(intf, nullptr);
    intf = std::make_shared<TTestService>();
    EXPECT_FALSE(TServicesDiscovery::CreateService(u"not a guid"_s, intf));
    EXPECT_EQ(intf, nullptr);
}

TEST(ServicesDiscoveryTest, CreateValidServiceWithAnUnknownIdRaisesServiceNotFound) {
    std::shared_ptr<ITestService> intf;
    try {
        TServicesDiscovery::CreateValidService(NewId(), intf);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), NotFoundText());
    }
    EXPECT_EQ(intf, nullptr);
}

TEST(ServicesDiscoveryTest, RegisteredClassGivesANewObjectAtEveryRequest) {
    const QUuid id = NewId();
    TServicesDiscovery::RegisterServiceClassType<ITestService, TTestService>(id);
    std::shared_ptr<ITestService> a, b;
    ASSERT_TRUE(TServicesDiscovery::CreateService(id, a));
    TServicesDiscovery::CreateValidService(id, b);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both objects are alive at once, so different addresses prove different objects.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Number(), 7);
}

TEST(ServicesDiscoveryTest, IdTextMatchesInAnyLetterCaseWithOrWithoutBraces) {
    const QUuid id = NewId();
    TServicesDiscovery::RegisterServiceClassType<ITestService, TTestService>(id);
    const QString braced = id.toString(QUuid::WithBraces);
    // QUuid writes lower case, so the four forms cover upper and lower case, each with and without
    // braces.
    const QString forms[] = {braced.toUpper(), braced.toLower(), id.toString(QUuid::WithoutBraces).toUpper(),
                             id.toString(QUuid::WithoutBraces)};
    for (const QString& form : forms) {
        std::shared_ptr<ITestService> intf;
        EXPECT_TRUE(TServicesDiscovery::CreateService(form, intf)) << form.toStdString();
        EXPECT_NE(intf, nullptr);
    }
}

TEST(ServicesDiscoveryTest, InterfaceIdWrittenInCodeIsTheSameGuidAsItsText) {
    // constexpr forces the text to be parsed at compile time; the comparison below checks the
    // outcome against Qt's own parser.
    constexpr QUuid id = InterfaceId("{91C10C49-9207-46BD-A34D-C962D6AAE9C9}");
    EXPECT_EQ(id, QUuid::fromString(u"{91c10c49-9207-46bd-a34d-c962d6aae9c9}"_s));
    EXPECT_EQ(ServiceIID::IJSONFileReaderWriter, QUuid::fromString(u"{467DF1C3-6A32-41FF-B585-5C7395893477}"_s));
}

TEST(ServicesDiscoveryTest, AnIdRegisteredForAnotherInterfaceGivesNothing) {
    const QUuid id = NewId();
    TServicesDiscovery::RegisterServiceClassType<ITestService, TTestService>(id);
    // The id is known but was registered for ITestService; the answer is false and null, not an
    // object of the wrong type.
    std::shared_ptr<IOtherService> other = std::make_shared<TOtherService>();
    EXPECT_FALSE(TServicesDiscovery::CreateService(id, other));
    EXPECT_EQ(other, nullptr);
}

TEST(ServicesDiscoveryTest, FactoryGivingNullMeansNotAvailable) {
    const QUuid id = NewId();
    // The id is registered, yet a null from the factory counts as a missing service: CreateService
    // answers false and CreateValidService raises.
    TServicesDiscovery::RegisterServiceFactory<ITestService>(id, [] { return std::shared_ptr<ITestService>(); });
    std::shared_ptr<ITestService> intf;
    EXPECT_FALSE(TServicesDiscovery::CreateService(id, intf));
    EXPECT_THROW(TServicesDiscovery::CreateValidService(id, intf), Exception);
}

TEST(ServicesDiscoveryTest, AFactoryMayAskTheRegistryForAnotherService) {
    const QUuid inner = NewId();
    const QUuid outer = NewId();
    TServicesDiscovery::RegisterServiceClassType<ITestService, TTestService>(inner);
    // The factory calls back into the registry while the outer request is running, which would
    // hang or fail if a non-recursive lock were held around it. The inner id is captured by value,
    // as the factory outlives this test.
    TServicesDiscovery::RegisterServiceFactory<ITestService>(
        outer, [inner] { return TServicesDiscovery::CreateValidService<ITestService>(inner); });
    EXPECT_EQ(TServicesDiscovery::CreateValidService<ITestService>(outer)->Number(), 7);
}

TEST(ServicesDiscoveryTest, RegisteringAnIdTwiceOrTheNullIdRaises) {
    const QUuid id = NewId();
    TServicesDiscovery::RegisterServiceClassType<ITestService, TTestService>(id);
    try {
        // The interface differs from the first one, so the id must be unique by itself, not per
        // interface.
        TServicesDiscovery::RegisterServiceClassType<IOtherService, TOtherService>(id);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Duplicates not allowed"_s);
    }
    // The first registration stays.
    EXPECT_EQ(TServicesDiscovery::CreateValidService<ITestService>(id)->Number(), 7);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((TServicesDiscovery::RegisterServiceClassType<ITestService, TTestService>(QUuid())), Exception);
}

TEST(ServicesDiscoveryTest, ReadyServicesByNameAreExactAndCaseSensitive) {
    const QString name = u"TestService_"_s + NewId().toString();
    const auto service = std::make_shared<TTestService>();
    TServicesDiscovery::RegisterService<ITestService>(name, service);
    // A registered object is handed back itself, unlike a registered class, which gives a new one
    // per request.
    EXPECT_EQ(TServicesDiscovery::GetService<ITestService>(name), service);
    EXPECT_EQ(TServicesDiscovery::GetService<ITestService>(name.toUpper()), nullptr);
    EXPECT_EQ(TServicesDiscovery::GetService<IOtherService>(name), nullptr);
    EXPECT_EQ(TServicesDiscovery::GetService<ITestService>(u"nobody"_s), nullptr);
    EXPECT_THROW(TServicesDiscovery::RegisterService<ITestService>(name, std::make_shared<TTestService>()), Exception);
    EXPECT_EQ(TServicesDiscovery::GetService<ITestService>(name), service);
}

class StartUpServicesTest : public ::testing::Test {
protected:
    TTempDocumentsFolder FDocs{false};

    void SetUp() override { ASSERT_TRUE(FDocs.IsValid()); }
};

TEST_F(StartUpServicesTest, RegisteringAgainRegistersNothingAndRaisesNothing) {
    // The registry raises on a repeated id, so repeated calls succeed only if the helper skips
    // what is already registered.
    EXPECT_NO_THROW(TServicesRegistrationHelper::RegisterServices());
    EXPECT_NO_THROW(TServicesRegistrationHelper::RegisterServices());
    EXPECT_NO_THROW(TServicesRegistrationHelper::InizializzaUnit());
    std::shared_ptr<IJSONFileReaderWriter> rw;
    EXPECT_TRUE(TServicesDiscovery::CreateService(ServiceIID::IJSONFileReaderWriter, rw));
}

TEST_F(StartUpServicesTest, JSONFileReaderWriterComesNewAtEveryRequestAndWorks) {
    std::shared_ptr<IJSONFileReaderWriter> a, b;
    TServicesDiscovery::CreateValidService(ServiceIID::IJSONFileReaderWriter, a);
    TServicesDiscovery::CreateValidService(u"{467df1c3-6a32-41ff-b585-5c7395893477}"_s, b);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // The test does not make the "sub" folder, so saving has to create it. One object writes and
    // the other reads, so the text must travel through the file.
    const QString file = QDir(FDocs.Path()).filePath(u"sub/x.json"_s);
    ASSERT_TRUE(a->SaveJSONToFile(u"{\"a\":1}"_s, file));
    EXPECT_EQ(b->LoadJSONFromFile(file), u"{\"a\":1}"_s);
}

TEST_F(StartUpServicesTest, ProjectLocalCachePathServiceGivesTheSeasonFiles) {
    const auto service = TServicesDiscovery::CreateValidService<IProjectLocalCachePathService>(
        ServiceIID::IProjectLocalCachePathService);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetFilePathAndName_TopologyJSON(), TCalvexaPathHelper::GetFilePathAndName_Topologia());
    EXPECT_EQ(service->GetFilePathAndName_SeasonsJSON(),
              TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false));
    // The path must lie in this test's temporary folder; a service holding a path from an earlier
    // folder would fail.
    EXPECT_TRUE(service->GetFilePathAndName_TopologyJSON().startsWith(FDocs.Path()));
}

}  // namespace
