/*
 * Tests the network, remote configuration and content download services against a server on the
 * loopback interface. What the server serves and what the settings name are changed between calls,
 * and the results are awaited one by one. The download tests publish a level by cataloguing its
 * files and then taking them out of the build, so they can come only from the server and its
 * cache. Content keeps its own view of the files, so it is told to rescan after they change behind
 * its back.
 */
#include "engine/render/picture.h"
#include "engine/render/pictures/bitmap.h"
#include "platform/storage/files.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Web : public PlatformTest {
 protected:
  LoopbackServer server;
};

TEST_F(Web, TheProbeContactsOnlyWhatTheSettingsName) {
  EXPECT_TRUE(Await(platform.network.Probe()).Succeeded());
  platform.settings.probeAddress = server.Address("ping");
  EXPECT_FALSE(Await(platform.network.Probe()).Succeeded());
  server.Serve("ping", "");
  EXPECT_TRUE(Await(platform.network.Probe()).Succeeded());
  platform.settings.reachability = Reachability::None;
  EXPECT_FALSE(Await(platform.network.Probe()).Succeeded());
  // The first probe has no address to contact and the last is stopped by the forced setting. Only
  // the two in between, one failing and one succeeding, reach the server.
  EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(Web, TheKindOfConnectionComesFromTheInterfacesUnlessTheSettingsForceIt) {
  const std::pair<std::vector<std::string>, Reachability> cases[] = {
      {{}, Reachability::None},
      {{"eth0"}, Reachability::LocalNetwork},
      {{"wwan0", "rmnet_data1"}, Reachability::Carrier},
      {{"wwp0s20f0u6", "wlp2s0"}, Reachability::LocalNetwork},
  };
  // With no interface there is no connection, and a local interface outweighs a mobile one:
  // wwp0s20f0u6 beside wlp2s0 counts as LocalNetwork.
  for (const auto& [interfaces, expected] : cases) EXPECT_EQ(Network::ReachabilityOf(interfaces), expected);
  for (const Reachability forced : {Reachability::None, Reachability::Carrier, Reachability::LocalNetwork}) {
    platform.settings.reachability = forced;
    EXPECT_EQ(platform.network.GetReachability(), forced);
  }
}

TEST_F(Web, OnlySmallTruePicturesFromTheWebAreTaken) {
  const std::string png = Picture::Load("BackUpCross/owl_post.svg").ToBitmap().EncodePng();
  dataFolder.Write("secret.png", png);
  const std::string localFile = "file://" + (dataFolder.Path() / "secret.png").string();
  server.Serve("good", png);
  server.Redirect("moved", server.Address("good"));
  // A redirect must not lead from the web to a file on this machine, even though the picture it
  // points to is a good one.
  server.Redirect("local", localFile);
  server.Serve("text", "<html>");
  server.Serve("cut", png.substr(0, png.size() / 2));
  // A PNG keeps its width in bytes 16 to 19, highest first, so this header claims 65536 pixels.
  // The literal needs its s suffix, as a plain C string would end at the first zero byte.
  server.Serve("wide", std::string(png).replace(16, 4, "\0\1\0\0"s));
  // The picture at the front is whole; it is the 5 MiB added behind it that make the answer too
  // large.
  server.Serve("heavy", png + std::string(5 << 20, 'x'));

  EXPECT_EQ(Picture::Decode(Await(platform.network.GetPicture(server.Address("moved"))).Result()).Size(), Vec2(256));
  EXPECT_FALSE(Await(platform.network.GetPicture(localFile)).Succeeded());
  for (const char* path : {"local", "text", "cut", "wide", "heavy", "missing"}) {
    EXPECT_FALSE(Await(platform.network.GetPicture(server.Address(path))).Succeeded()) << path;
  }
}

TEST(ContentAddresses, OnlyThoseThatCannotBeChangedOnTheWayAreTaken) {
  const std::pair<const char*, bool> cases[] = {
      {"https://content.example.org/marrowby", true},
      {"http://127.0.0.1:8080/", true},
      {"http://127.3.0.9/c", true},
      {"http://localhost/c", true},
      {"http://[::1]:9000/", true},
      {"http://content.example.org/", false},
      {"http://127.0.0.1.example.org/", false},
      {"http://localhost@content.example.org/", false},
      {"http://10.0.0.2/", false},
      {"ftp://127.0.0.1/", false},
      {"content.example.org", false},
  };
  const TempFolder folder;
  for (const auto& [address, taken] : cases) {
    folder.Write("settings.json", fmt::format(R"({{"contentAddress": "{}"}})", address));
    // A refused address is left empty, as if none had been set.
    EXPECT_EQ(Settings::Load(folder.Path()).contentAddress, taken ? address : "") << address;
  }
}

TEST_F(Web, RemoteValuesCountOnceActivated) {
  RemoteConfig& config = platform.remoteConfig;
  platform.settings.remoteConfig = server.Address("config");
  server.Serve("config", R"({"story": true, "wallet": {"coins": 5}, "name": "spring"})");
  config.SetDefaults({{"story", "false"}, {"other", "kept"}});
  ASSERT_TRUE(Await(config.Fetch()).Succeeded());
  // A fetch alone changes nothing: the default still answers until Activate is called.
  EXPECT_FALSE(config.GetBool("story"));
  config.Activate();
  EXPECT_TRUE(config.GetBool("story"));
  // An object is returned as its JSON text, and a default that the server does not mention stays
  // in force.
  EXPECT_EQ(config.GetString("wallet") + config.GetString("name") + config.GetString("other"),
            R"({"coins":5}springkept)");

  // An array in place of an object, an object cut short, and 100,000 nested brackets, which would
  // exhaust the stack of a parser that recursed without a limit.
  for (const std::string& broken : {"[1]"s, "{\"a\":"s, std::string(100'000, '[')}) {
    server.Serve("config", broken);
    EXPECT_FALSE(Await(config.Fetch()).Succeeded());
  }
  platform.settings.lags["remoteConfig"] = 1000;
  EXPECT_THAT(Await(config.Fetch()).Error(), HasSubstr("timed out"));
}

class Downloads : public Web {
 protected:
  static constexpr const char* kRoom = "levels/99.1/room.json";
  static constexpr const char* kNote = "levels/99.1/a note.txt";

  /// Publishes a level, and leaves only its record in the build.
  void SetUp() override {
    WriteContent("levels/99.1/level.json", "{}");
    Publish("written");
    platform.settings.contentAddress = server.Address();
  }

  // The order matters. The catalogue is taken while the files are still in the build, and each
  // file is read for the server before it is removed. The rescan at the end makes Content forget
  // them. Calling it again publishes a new version of the note beside an unchanged room.
  void Publish(const std::string& note) {
    WriteContent(kRoom, R"({"name": "Room", "labels": ["Things"]})");
    WriteContent(kNote, note);
    catalogue = ContentCatalogue::OfContent();
    server.Serve("catalogue.json", catalogue.ToJson());
    for (const char* path : {kRoom, kNote}) {
      server.Serve(path, Content::Read(path));
      std::filesystem::remove(folder.Path() / path);
    }
    Content::Rescan();
  }

  // The second label matches nothing, so the level is found only because Union takes whatever fits
  // either label.
  ContentLocations Level() { return Await(content.Locate({"99.1", "nothing"}, Content::Join::Union)).Result(); }
  std::int64_t MissingBytes() { return Await(content.DownloadSize(Level())).Result(); }

  ContentService& content = platform.content;
  ContentCatalogue catalogue;
};

TEST_F(Downloads, ATemplateComesWithItsBundleAndStaysInTheCache) {
  // Without Union a file must carry both labels, which leaves out the note.
  EXPECT_THAT(Await(content.Locate({"Things", "99.1"})).Result(), ElementsAre(kRoom));
  EXPECT_EQ(MissingBytes(), catalogue.files[kRoom].size + catalogue.files[kNote].size);

  const Ref<SceneObject> room = Await(content.Instantiate(kRoom)).Result();
  // Only the room was asked for, yet the note of the same bundle has come with it.
  EXPECT_EQ(Content::Read(kNote), "written");
  EXPECT_EQ(MissingBytes(), 0);
  // The cache refuses to be cleared while an object made from it is in use; it takes the release
  // and a further Step before it agrees.
  EXPECT_FALSE(content.ClearCache());
  content.Release(room);
  Step();
  EXPECT_TRUE(content.ClearCache());
  EXPECT_GT(MissingBytes(), 0);
}

TEST_F(Downloads, AFileThatIsNotAsPromisedLeavesNothingBehind) {
  const std::string room = R"({"name": "Room", "labels": ["Things"]})";
  // One byte short, one byte long, and the right length with one letter changed (Room becomes
  // Doom). The last can be told only by its content, not by its size.
  for (const std::string& wrong : {room.substr(1), room + " ", std::string(room).replace(10, 1, "D")}) {
    server.Serve(kRoom, wrong);
    EXPECT_FALSE(Await(content.Download(Level())).Succeeded());
    EXPECT_FALSE(Files::Exists(dataFolder.Path() / "downloads"));
  }
}

TEST_F(Downloads, ACatalogueThatLeavesTheCacheOrIsTooLargeIsRefused) {
  for (const auto& [path, size] : std::map<std::string, std::int64_t>{{"../x", 1}, {"/x", 1}, {"huge", 1LL << 40}}) {
    ContentCatalogue hostile = catalogue;
    // Indexing adds an entry for a path that the catalogue lacks. The copy is made anew in each
    // round, so a refusal is due to that one entry.
    hostile.files[path].size = size;
    server.Serve("catalogue.json", hostile.ToJson());
    EXPECT_FALSE(Await(content.Locate({"99.1"})).Succeeded()) << path;
  }
  EXPECT_TRUE(Await(content.Locate({"platform"})).Succeeded()) << "what ships needs no server";
}

TEST_F(Downloads, WhatChangesOnTheServerIsFetchedAgain) {
  ASSERT_TRUE(Await(content.Download(Level())).Succeeded());
  Publish("rewritten");
  ASSERT_TRUE(Await(content.Initialize()).Succeeded());
  // The room has not changed and stays cached, so only the 9 bytes of the new note are missing.
  EXPECT_EQ(MissingBytes(), std::ssize("rewritten"s));
  EXPECT_TRUE(Await(content.Load(kNote)).Succeeded());
  EXPECT_EQ(Content::Read(kNote), "rewritten");
}

TEST_F(Downloads, AFileThatCannotBeReadIsSetAsideAndFetchedAgain) {
  ASSERT_TRUE(Await(content.Download(Level())).Succeeded());
  const std::filesystem::path room = dataFolder.Path() / "downloads" / kRoom;
  Files::Write(room, "{");
  Content::Rescan();
  EXPECT_TRUE(Files::Exists(room.string() + ".damaged-1"));
  // Only the room has to be fetched again; the note in the cache still counts.
  EXPECT_EQ(MissingBytes(), catalogue.files[kRoom].size);
  EXPECT_TRUE(Await(content.Instantiate(kRoom)).Succeeded());
  EXPECT_TRUE(Scene::Find("Room"));
}

TEST_F(Downloads, ALevelThatShipsTakesNothingFromTheServer) {
  WriteContent("levels/98.1/level.json", "{}");
  WriteContent("levels/98.1/room.json", R"({"name": "Room", "labels": ["Things"]})");
  const std::string extra = R"({"name": "Extra", "labels": ["Things"]})";
  WriteContent("levels/98.1/extra.json", extra);
  catalogue = ContentCatalogue::OfContent();
  server.Serve("catalogue.json", catalogue.ToJson());
  server.Serve("levels/98.1/extra.json", extra);
  std::filesystem::remove(folder.Path() / "levels/98.1/extra.json");
  // The level is in the build, so neither the extra file offered by the server nor this stray one
  // in the cache may become part of it.
  dataFolder.Write("downloads/levels/98.1/loose.json", extra);
  ASSERT_TRUE(Await(content.Initialize()).Succeeded());

  EXPECT_THAT(Await(content.Locate({"Things", "98.1"})).Result(), ElementsAre("levels/98.1/room.json"));
  EXPECT_EQ(Await(content.DownloadSize({"levels/98.1/room.json"})).Result(), 0);
  EXPECT_FALSE(Content::Exists("levels/98.1/loose.json"));
}

TEST_F(Downloads, ACancelledInstantiationMakesNothing) {
  // Called for its effect alone: the catalogue has been consulted before the instantiation starts.
  // The cancel then follows at once, with no Step between.
  Level();
  const auto request = content.Instantiate(kRoom);
  content.CancelInstantiations();
  EXPECT_FALSE(Await(request).Succeeded());
  EXPECT_FALSE(Scene::Find("Room"));
}

}  // namespace
