// Every message that the models hear, filled with values no honest server sends: unknown ids, indexes out of range,
// negative counts, empty and long lists, markup and paths in texts. A model may report them, but never crash,
// hang or leave the sanitizers anything to say.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <set>

#include "framework/game/state.h"
#include "model/core/util.h"
#include "model/email/email_data_proxy.h"
#include "model/friend/friend_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "model/star/star_commands.h"
#include "model/start_up/data_proxies.h"
#include "model/start_up/global_commands.h"
#include "protocol/catalogue.h"
#include "support/model/model_test.h"
#include "tables/t_system_open_template_table.h"

namespace gm {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

/// One way of being wrong, applied to every field of a message.
struct Nonsense {
    const char* name;
    std::int64_t number;
    int listLength;
    const char* text;
};

constexpr Nonsense NONSENSE[] = {
    {"empty lists and zeros", 0, 0, ""},
    {"one of everything, all ones", 1, 1, "1"},
    {"negative numbers", -1, 2, "#R<br>#n"},
    {"unknown ids and far indexes", 987654, 3, "../../../etc/passwd"},
    {"the largest numbers", INT_MAX, 1, "<fontColor=\"red\">%s %d #1#<>"},
};

/// Fills every field of a message, either with one kind of nonsense or with a seeded mixture of all of them.
class Filler {
public:
    explicit Filler(const Nonsense& nonsense) : _fixed(nonsense) {}
    explicit Filler(unsigned seed) : _random(seed) {}

    void fill(Message& message, int depth = 0);
    /// The order in which the messages come: the catalogue's for one kind of nonsense, else shuffled.
    std::vector<int> order(std::vector<int> ids);

private:
    void setOne(Message& message, const FieldDescriptor& field, std::int64_t number, int depth);
    /// The entries of a list differ from each other a little, as ids in a list do.
    std::int64_t number(int index);
    int listLength();
    std::string text();

    std::optional<Nonsense> _fixed;
    std::mt19937 _random;
};

std::int64_t Filler::number(int index) {
    static constexpr std::int64_t MIXED[] = {-1, 0, 1, 2, 3, 5, 10, 987654, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN};
    if (!_fixed) return MIXED[_random() % std::size(MIXED)];
    const std::int64_t base = _fixed->number;
    return base < 0 ? base - index : std::min<std::int64_t>(base + index, INT_MAX);
}

std::vector<int> Filler::order(std::vector<int> ids) {
    if (!_fixed) std::shuffle(ids.begin(), ids.end(), _random);
    return ids;
}

int Filler::listLength() {
    return _fixed ? _fixed->listLength : static_cast<int>(_random() % 4);
}

std::string Filler::text() {
    if (_fixed) return _fixed->text;
    return NONSENSE[_random() % std::size(NONSENSE)].text;
}

void Filler::fill(Message& message, int depth) {
    constexpr int DEEPEST = 4;
    if (depth > DEEPEST) return;
    const auto& descriptor = *message.GetDescriptor();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        const int times = field.is_repeated() ? listLength() : 1;
        for (int n = 0; n < times; ++n) setOne(message, field, number(n), depth);
    }
}

void Filler::setOne(Message& message, const FieldDescriptor& field, std::int64_t number, int depth) {
    const auto& reflection = *message.GetReflection();
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            const auto value = static_cast<std::int32_t>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
            repeated ? reflection.AddInt32(&message, &field, value) : reflection.SetInt32(&message, &field, value);
            break;
        }
        case FieldDescriptor::CPPTYPE_INT64:
            repeated ? reflection.AddInt64(&message, &field, number) : reflection.SetInt64(&message, &field, number);
            break;
        case FieldDescriptor::CPPTYPE_UINT32: {
            const auto value = static_cast<std::uint32_t>(number);
            repeated ? reflection.AddUInt32(&message, &field, value) : reflection.SetUInt32(&message, &field, value);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT64: {
            const auto value = static_cast<std::uint64_t>(number);
            repeated ? reflection.AddUInt64(&message, &field, value) : reflection.SetUInt64(&message, &field, value);
            break;
        }
        case FieldDescriptor::CPPTYPE_DOUBLE:
        case FieldDescriptor::CPPTYPE_FLOAT: {
            const double value = static_cast<double>(number);
            if (field.cpp_type() == FieldDescriptor::CPPTYPE_FLOAT) {
                repeated ? reflection.AddFloat(&message, &field, static_cast<float>(value))
                         : reflection.SetFloat(&message, &field, static_cast<float>(value));
            } else {
                repeated ? reflection.AddDouble(&message, &field, value)
                         : reflection.SetDouble(&message, &field, value);
            }
            break;
        }
        case FieldDescriptor::CPPTYPE_BOOL:
            repeated ? reflection.AddBool(&message, &field, number != 0)
                     : reflection.SetBool(&message, &field, number != 0);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto* type = field.enum_type();
            const auto* value = type->value(static_cast<int>(std::abs(number % type->value_count())));
            repeated ? reflection.AddEnum(&message, &field, value) : reflection.SetEnum(&message, &field, value);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING:
            repeated ? reflection.AddString(&message, &field, text()) : reflection.SetString(&message, &field, text());
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            fill(repeated ? *reflection.AddMessage(&message, &field) : *reflection.MutableMessage(&message, &field),
                 depth + 1);
            break;
    }
}

struct BadInput : test::ModelTest {
    BadInput() {
        openAllSystems();
        makeModels();
        clearSent();
        takeReports();
    }

    /// As the start-up makes them.
    static void makeModels() {
        StartUp::makeDataProxies();

        StartUp::makeGlobalCommands();
        // The one command of a screen that lives in a model, as if the line-up screen were open.
        fw::currentState().addCommand(std::make_shared<StarPanelCommand>());
    }

    void openAllSystems();
    void pushEveryMessage(Filler& filler);
    /// Whatever came in, each of the bag's lists holds the ids of its map, once each, and the roster, the friends and
    /// the mails hold each id once, with no hole.
    void expectConsistent() const;
};

void BadInput::pushEveryMessage(Filler& filler) {
    using Catalogue::Direction;
    for (const int id : filler.order(Catalogue::ids(Direction::ToClient))) {
        SCOPED_TRACE(Catalogue::nameOf(Direction::ToClient, id));
        const auto message = Catalogue::create(Direction::ToClient, id);
        filler.fill(*message);
        push(*message);
        takeReports();
    }
    step(2);
    takeReports();
    expectConsistent();
}

void BadInput::expectConsistent() const {
    using Pack::ITEM_TYPE;
    const auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    const auto& all = bag.getItemByCategory(ITEM_TYPE::ALL);
    for (const ITEM_TYPE tab : {ITEM_TYPE::ALL, ITEM_TYPE::EQUIP, ITEM_TYPE::JEWE, ITEM_TYPE::INSTRU,
                                ITEM_TYPE::MOON_STONE, ITEM_TYPE::AOYI_STONE}) {
        const auto& keys = bag.getKeyTableByCategory(tab);
        const auto& items = bag.getItemByCategory(tab);
        EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size());
        EXPECT_EQ(keys.size(), items.size());
        for (const Id64 id : keys) {
            EXPECT_TRUE(items.contains(id) && all.contains(id)) << id.toString();
        }
    }
    EXPECT_LE(bag.getSaleItem().size(), Pack::MAX_SALE_ITEMS);
    const auto expectUnique = [](auto ids) { EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size()); };
    std::vector<Id64> heroes;
    for (const HeroPtr& hero : Util::getCharacterVO().heroes()) {
        EXPECT_TRUE(hero);
        if (hero) heroes.push_back(hero->id);
    }
    expectUnique(heroes);
    std::vector<Id64> friends;
    for (const auto& each : fw::getDataProxy<Friend::FriendDataProxy>().getFriendList()) friends.push_back(each.id);
    expectUnique(friends);
    std::vector<Id64> mails;
    for (const auto& mail : fw::getDataProxy<Email::EmailDataProxy>().getItems()) mails.push_back(mail->mailId);
    expectUnique(mails);
}

void BadInput::openAllSystems() {
    std::vector<int> ids;
    for (const auto* row : tables::all<tables::SystemOpenTemplate>()) ids.push_back(row->systemId);
    openSystems(ids);
}

// Each kind of nonsense reaches every message in turn, and time passes so that the timers they set run too. What a
// model reports is allowed; a crash, a hang or a sanitizer's complaint fails.
TEST_F(BadInput, NoMessageBreaksAModel) {
    for (const Nonsense& nonsense : NONSENSE) {
        SCOPED_TRACE(nonsense.name);
        Filler filler(nonsense);
        pushEveryMessage(filler);
    }
}

// Each field on its own: a list of two with an index of three, an id that is known beside a count that is not. Some
// rounds come during a battle or a story, so that what waits for their end gets the nonsense as well.
TEST_F(BadInput, NoMixtureBreaksAModel) {
    constexpr unsigned ROUNDS = 100;
    for (unsigned seed = 1; seed <= ROUNDS; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Filler filler(seed);
        const bool inBattle = seed % 3 == 1;
        const bool inStory = seed % 3 == 2;
        if (inBattle) beginBattle(static_cast<int>(seed % 50));
        world().inStory = inStory;
        pushEveryMessage(filler);
        if (inBattle) endBattle(seed % 2 == 0);
        if (inStory) world().endStory();
        step(1);
        takeReports();
        expectConsistent();
    }
}

}  // namespace
}  // namespace gm
