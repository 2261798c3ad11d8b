/*
 * Reads two JSON settings texts into typed structs and publishes both through a single component.
 * Load fetches a text together with its display name, and FromText parses it and walks it with
 * Field cursors. The first value that breaks a rule ends the reading with a ContentError, so no
 * partly read struct is returned. Awake claims the shared instance and then fills both structs,
 * and Current hands out whichever holder has the claim.
 */
#include "content/GameSettings.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/Resources.h"
#include "platform/SingleInstance.h"

namespace content {

namespace {

using Json = nlohmann::ordered_json;

// One value of a settings file and where it sits ("credits[0].heading"). Every read checks
// the type and range and throws ContentError naming the file and that path: a setting is
// never coerced or defaulted.
class Field {
public:
    Field(const Json& value, std::string path, const std::string& file)
        : value(value), path(std::move(path)), file(file) {}

    // An empty path means the root, and the message is then just the file and the reason. Because
    // Fail never returns, Integer can end on a call to it without a return value.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw platform::ContentError(file + ": " + (path.empty() ? "" : path + ": ") + reason);
    }

    // Steps down to a member and extends the path: "currency" under "store" becomes
    // "store.currency", while a member of the root keeps its bare name.
    Field operator[](const char* member) const {
        if (!value.is_object()) Fail("expected an object");
        const auto found = value.find(member);
        const std::string memberPath = path.empty() ? member : path + "." + member;
        // This temporary Field exists to put the absent member's own path in the message. It
        // borrows the parent's value only because the reference needs a target.
        if (found == value.end()) Field(value, memberPath, file).Fail("missing");
        return Field(*found, memberPath, file);
    }
    // Guards the optional members. A member written as null still counts as present, so its typed
    // read fails instead of falling back to the default.
    bool Has(const char* member) const { return value.is_object() && value.contains(member); }

    // The entries of a list, each read by `read`; `size` (when given) is the exact length.
    template <class Read>
    auto List(Read read, std::optional<std::size_t> size = std::nullopt) const {
        if (!value.is_array()) Fail("expected a list");
        // The length is checked before the entries are read, so a wrong count is reported ahead of
        // a bad entry. Without a size, an empty list passes.
        if (size && value.size() != *size)
            Fail("expected " + std::to_string(*size) + " entries, found " + std::to_string(value.size()));
        // The element type is whatever the reader returns, so a reader that itself calls List
        // yields nested vectors, as the narration does.
        std::vector<decltype(read(*this))> entries;
        for (std::size_t i = 0; i < value.size(); ++i)
            entries.push_back(read(Field(value[i], path + "[" + std::to_string(i) + "]", file)));
        return entries;
    }

    // An empty text is refused like a wrong type, so a setting that may be absent has to be left
    // out and tested with Has.
    std::string Text() const {
        if (!value.is_string()) Fail("expected text");
        if (value.get_ref<const std::string&>().empty()) Fail("expected text, found an empty one");
        return value.get<std::string>();
    }
    double Number(double min, double max) const {
        if (!value.is_number()) Fail("expected a number");
        const double number = value.get<double>();
        // Both bounds are allowed: a fillRate limited to 0 to 1 may be exactly 0 or 1, written as
        // an integer or a fraction.
        if (number < min || number > max) {
            std::ostringstream reason;
            reason << "expected " << min << " to " << max << ", found " << number;
            Fail(reason.str());
        }
        return number;
    }
    bool Truth() const {
        if (!value.is_boolean()) Fail("expected true or false");
        return value.get<bool>();
    }
    // A plain decimal price such as "120" or "1.99".
    std::string Price() const {
        std::string text = Text();
        const auto point = text.find('.');
        // Each side of the point needs one to nine digits, which excludes signs, spaces and
        // exponents.
        const auto digits = [](const std::string& part) {
            return !part.empty() && part.size() <= 9 &&
                   std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        // For "1.99" the point is at 1, giving "1" and "99". For "120" there is no point and the
        // first substr takes the whole text. "1." and ".5" fail on an empty part, and "1.2.3"
        // fails because its second part is "2.3".
        if (!digits(text.substr(0, point)) || (point != std::string::npos && !digits(text.substr(point + 1))))
            Fail("\"" + text + "\" is not a decimal price such as 1.99");
        return text;
    }
    // The comparison is exact, including upper and lower case.
    std::string OneOf(const std::vector<std::string>& allowed) const {
        std::string text = Text();
        if (std::find(allowed.begin(), allowed.end(), text) == allowed.end()) Fail("\"" + text + "\" is not known");
        return text;
    }
    // A JSON integer in the 32-bit range: no truth values, fractions or wrapped-around giants.
    int Integer(long long min = INT_MIN, long long max = INT_MAX) const {
        // A number written with a fraction, even 2.0, is parsed as floating point and stops here.
        if (!value.is_number_integer()) Fail("expected an integer");
        const std::optional<int> fits = platform::Int32Of(value);
        if (!fits) Fail("expected an integer, found one outside the 32-bit range");
        const long long number = *fits;
        if (number >= min && number <= max) return static_cast<int>(number);
        const std::string found = ", found " + std::to_string(number);
        // The wording follows the bounds the caller left open: Integer(0) on -3 reports "expected
        // at least 0, found -3".
        if (max == INT_MAX) Fail("expected at least " + std::to_string(min) + found);
        if (min == INT_MIN) Fail("expected at most " + std::to_string(max) + found);
        // Equal bounds are named once, so Integer(2, 2) on 5 reports "expected 2, found 5".
        Fail("expected " + (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
             found);
    }

private:
    // Only the path is owned. The parsed JSON and the file name must outlive every Field that
    // refers to them, which is why FromText keeps the JSON in a local variable while it reads.
    const Json& value;
    std::string path;
    const std::string& file;
};

// Turns a syntax error into the same exception type as a bad value, with the file name in front,
// so callers handle one kind of failure.
Json Parse(const std::string& text, const std::string& file) {
    try {
        return platform::ParseJsonText(text);
    } catch (const platform::JsonTextError& e) {
        throw platform::ContentError(file + ": " + e.what());
    }
}

// Fills `file` as well as returning the text. The name is set before the check for a missing text,
// so that error can already say which file was expected.
std::string LoadText(const platform::Resources& resources, const char* path, std::string& file) {
    if (!std::filesystem::is_directory(resources.Root()))
        throw platform::ContentError(resources.Root().string() + ": the resources folder is missing");
    const std::optional<std::string> text = resources.LoadText(path);
    file = text ? resources.TextFile(path).string() : (resources.Root() / (std::string(path) + ".json")).string();
    if (!text) throw platform::ContentError(file + ": missing");
    return *text;
}

std::string Texts(const Field& field) { return field.Text(); }
// The reader captures `min` by value because it is used after this function has returned.
auto AtLeast(long long min) {
    return [min](const Field& field) { return field.Integer(min); };
}

// One part of a file name: no folder separators, no "." or "..", nothing invisible.
std::string FileNamePart(const Field& field) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would
    // otherwise be negative, compare below 0x20 and be refused.
    std::string text = field.Text();
    const bool plain = text != "." && text != ".." && std::none_of(text.begin(), text.end(), [](char c) {
                           return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
                       });
    if (!plain) field.Fail("\"" + text + "\" cannot be part of a file name");
    return text;
}

// No list here has a required length, so the file decides how many entries each holds, and an
// empty list passes.
ContentSettings::InitialProfile ReadProfile(const Field& profile) {
    ContentSettings::InitialProfile read;
    // A new profile has captured nothing.
    read.monsterCount = profile["monsterCount"].List([](const Field& f) { return f.Integer(INT_MIN, -1); });
    read.cardStack = profile["cardStack"].List(AtLeast(0));
    read.cardLevel = profile["cardLevel"].List(AtLeast(0));
    // Both ends are bounded here, so an entry can be only -1, 0 or 1.
    read.offerItemList = profile["offerItemList"].List([](const Field& f) { return f.Integer(-1, 1); });
    read.eventFlagList = profile["eventFlagList"].List(AtLeast(0));
    read.battleItemGetFlag = profile["battleItemGetFlag"].List(AtLeast(0));
    read.fieldItemGetFlag = profile["fieldItemGetFlag"].List(AtLeast(0));
    read.optionCount = profile["optionCount"].List(AtLeast(0));
    read.offerPoint = profile["offerPoint"].Integer(0);
    read.deckBonus = profile["deckBonus"].Integer(0);
    read.removeStone = profile["removeStone"].Integer(0);
    read.fire = profile["fire"].Integer(0);
    read.water = profile["water"].Integer(0);
    read.wind = profile["wind"].Integer(0);
    read.earth = profile["earth"].Integer(0);
    return read;
}

ContentSettings::ShopItem ReadShopItem(const Field& entry) {
    ContentSettings::ShopItem item;
    // The dereference relies on ParseCardKind reading back what CardKindText writes. OneOf has
    // already refused every text but those two.
    item.itemType = *ParseCardKind(entry["itemType"].OneOf({std::string(CardKindText(CardKind::BattleItem)),
                                                            std::string(CardKindText(CardKind::FieldItem))}));
    item.itemID = entry["itemID"].Integer(0);
    // Requiring exactly four entries keeps the copy within the array. The order is fire, water,
    // earth, wind, unlike the profile, which has wind before earth.
    const std::vector<int> prices = entry["needPoint"].List(AtLeast(0), 4);
    std::copy(prices.begin(), prices.end(), item.needPoint.begin());
    return item;
}

ContentSettings::DungeonNode ReadDungeonNode(const Field& entry) {
    // The values fill the struct by position, so their order must follow the declaration of
    // DungeonNode.
    return {entry["dungeonID"].Integer(0), entry["needOfferPoint"].Integer(0),
            entry["node"].OneOf({"DungeonNode", "lastDungeonNode", "dragonDungeon"})};
}

}  // namespace

BuildSettings BuildSettings::FromText(const std::string& text, const std::string& file) {
    const Json json = Parse(text, file);
    const Field root(json, "", file);
    BuildSettings read;
    read.publisher = FileNamePart(root["publisher"]);
    read.product = FileNamePart(root["product"]);
    const Field ads = root["advertising"];
    // The members are filled by position. The three unit ids are all strings, so swapping two
    // would still compile.
    read.advertising = {ads["bannerUnitId"].Text(), ads["interstitialUnitId"].Text(), ads["rewardedUnitId"].Text(),
                        ads["fillRate"].Number(0, 1), ads["loadDelay"].Number(0, 600)};
    read.backendTitleId = root["backendTitleId"].Text();
    read.productIds = root["productIds"].List(Texts);
    const Field store = root["store"];
    read.store = {store["currency"].Text(), store["packageName"].Text(), store["catalog"].List([](const Field& item) {
                      return BuildSettings::CatalogItem{item["itemId"].Text(), item["itemClass"].Text(), item["title"].Text(),
                                         item["price"].Price()};
                  })};
    read.deviceIdPreferenceKey = root["deviceIdPreferenceKey"].Text();
    read.privacyPolicyUrl = root["privacyPolicyUrl"].Text();
    read.storePageUrl = root["storePageUrl"].Text();
    read.supportMail = root["supportMail"].Text();
    if (root.Has("font")) read.font = root["font"].Text();
    // The "network" object is optional, but once it is there its "online" member is required.
    if (root.Has("network")) read.online = root["network"]["online"].Truth();
    return read;
}

BuildSettings BuildSettings::Load(const platform::Resources& resources) {
    std::string file;
    const std::string text = LoadText(resources, kPath, file);
    return FromText(text, file);
}

// FromText does not consult this list, so a root member added there has to be added here too. It
// includes the optional rewardedDeckSlotCap.
const std::vector<std::string>& ContentSettings::MemberNames() {
    static const std::vector<std::string> names = {"expTable",     "initialProfile", "shopItems",
                                                   "offerRewards", "dungeonNodes",   "tutorialTopics",
                                                   "narration",    "endingLines",    "credits",
                                                   "rewardedDeckSlotCap"};
    return names;
}

// An offer reward's operation must match one of these letter for letter, so a change of spelling
// here also needs one in the settings file.
const std::vector<std::string>& ContentSettings::RewardOperations() {
    static const std::vector<std::string> operations = {"GetDeckSlot",  "GethpBonus",  "GetCapture", "GetSilverAxe",
                                                        "GetGoldenAxe", "NumachiTest", "AkukanTest", "Test"};
    return operations;
}

ContentSettings ContentSettings::FromText(const std::string& text, const std::string& file) {
    const Json json = Parse(text, file);
    const Field root(json, "", file);
    // Refuses a list or a bare value for the file as a whole, before a member is looked up.
    if (!json.is_object()) root.Fail("expected an object of content settings");
    ContentSettings read;
    // A level that needs no experience would never end.
    const std::vector<int> table = root["expTable"].List(AtLeast(1), kLevels);
    // List has already insisted on kLevels entries, so the copy fills the whole array and cannot
    // run past it.
    std::copy(table.begin(), table.end(), read.expTable.begin());
    read.initialProfile = ReadProfile(root["initialProfile"]);
    read.shopItems = root["shopItems"].List(ReadShopItem);
    // Counts entries across calls of the reader, which captures it by reference. It works because
    // List reads in order: the third entry sees 2 and must have id 2.
    int position = 0;
    read.offerRewards = root["offerRewards"].List([&position](const Field& entry) {
        // Rewards are found by position, so each id is its own index.
        OfferReward reward;
        reward.id = entry["id"].Integer(position, position);
        reward.operation = entry["operation"].OneOf(RewardOperations());
        reward.needNum = entry["needNum"].Integer(0);
        ++position;
        return reward;
    });
    read.dungeonNodes = root["dungeonNodes"].List(ReadDungeonNode);
    read.tutorialTopics = root["tutorialTopics"].List(Texts);
    read.narration = root["narration"].List([](const Field& chapter) { return chapter.List(Texts); });
    // A chapter without lines passes, but a narration without chapters does not, so narration[0]
    // exists after a successful read.
    if (read.narration.empty()) root["narration"].Fail("needs chapter 0, the opening");
    read.endingLines = root["endingLines"].List(Texts, kEndingLines);
    read.credits = root["credits"].List([](const Field& entry) {
        return Credit{entry["heading"].Text(), entry["names"].Text()};
    });
    // Absent and 0 differ: absent leaves the optional empty, meaning no limit, while 0 allows no
    // added slots.
    if (root.Has("rewardedDeckSlotCap")) read.rewardedDeckSlotCap = root["rewardedDeckSlotCap"].Integer(0);
    return read;
}

ContentSettings ContentSettings::Load(const platform::Resources& resources) {
    std::string file;
    const std::string text = LoadText(resources, kPath, file);
    return FromText(text, file);
}

GameSettings* GameSettings::instance = nullptr;

// Released here as well as in OnDestroy, so a holder destroyed without that call does not leave
// `instance` dangling.
GameSettings::~GameSettings() { platform::ReleaseSingleInstance(instance, *this); }

void GameSettings::Awake() {
    // A holder that fails to get the claim stops here and keeps the default values in its own
    // `build` and `content`.
    if (!platform::ClaimSingleInstance(instance, *this)) return;
    build = BuildSettings::Load(engine().resources());
    content = ContentSettings::Load(engine().resources());
}

void GameSettings::OnDestroy() { platform::ReleaseSingleInstance(instance, *this); }

// The reference points into the component, so it must not be kept beyond that component's life.
const GameSettings& GameSettings::Current() {
    if (!instance) throw std::logic_error("the GameSettings service is not running");
    return *instance;
}

}  // namespace content
