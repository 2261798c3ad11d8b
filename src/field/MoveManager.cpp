#include "field/MoveManager.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListPanel.h"
#include "cards/TreasureInfoPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/BattleCard.h"
#include "content/Condition.h"
#include "content/TalkDatabase.h"
#include "field/FieldBattleCardObj.h"
#include "field/FieldCard.h"
#include "field/FieldInfoPanel.h"
#include "field/MapManager.h"
#include "field/PlayerStatus.h"
#include "field/UseItemPanel.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/dialogue/DialogueRunner.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "services/AdvertisingService.h"

namespace field {

namespace {

constexpr float kShadeAhead = 0.1f;

}  // namespace

void MoveManager::Start() {
    gameData = state::GameData::instanceGD;
    playerData = state::PlayerData::instancePD;
    soundManager = audio::SoundManager::instanceSM;
    talkDatabase = content::TalkDatabase::instance;
    advertising = services::AdvertisingService::instance;
    engine().automation().RegisterState("Field", [this] { return StateJson(); });
    characterPos->position = {0, kMarkerY};

    playerPosX = playerData->playerPosX;
    playerPosY = playerData->playerPosY;
    if (playerPosY < 0) playerPosY = mapManager->h;
    // A stored row past this floor's last one (a save made elsewhere) starts the floor over.
    if (playerPosY > mapManager->h) playerPosY = mapManager->h;
    CreateFirstMap();
    CreateHandCard();
    MapStart();
    StartSequence(Walk());
    DarknessCheck();
    mapSlider->maxValue = static_cast<float>(mapManager->h);
    mapSlider->value = static_cast<float>(playerPosY);
}

void MoveManager::OnDestroy() { engine().automation().UnregisterState("Field"); }

std::vector<FieldCard*> MoveManager::CardsOf(int holder) const {
    std::vector<FieldCard*> cards;
    for (const auto& child : fieldCards[static_cast<std::size_t>(holder)]->children())
        if (!child->IsDestroyed())
            if (auto* card = child->GetComponent<FieldCard>()) cards.push_back(card);
    return cards;
}

void MoveManager::CreateRow(int holder, int mapRow) {
    auto& row = *fieldCards[static_cast<std::size_t>(holder)];
    const auto& cells = mapManager->map[static_cast<std::size_t>(mapRow)];
    for (int column = 0; column < kColumns; ++column) {
        FieldCard& card = FieldCard::Build(row, column);
        card.Setup(*this, cells[static_cast<std::size_t>(column)], column);
        card.node().scale = kRowScale[static_cast<std::size_t>(holder)];
        card.SetClickable(false);
        card.SetShade(holder == kRowHolders - 1 ? 0 : kShadeAhead);
    }
}

void MoveManager::CreateFirstMap() {
    int mapRow = playerPosY;
    for (int holder = 0; holder < kRowHolders; ++holder) {
        CreateRow(holder, mapRow);
        mapRow = NextRow(mapRow, mapManager->h);
    }
    depth = playerPosY + kRowHolders - 1;
    if (depth > mapManager->h) depth -= mapManager->h + 1;
}

void MoveManager::MapStart() {
    zerolayoutGroup->layoutEnabled = false;
    CharacterPosImage(playerPosX);
    for (FieldCard* card : CardsOf(0)) {
        if (card->cardNumber != playerPosX) {
            card->node().Destroy();
            continue;
        }
        selectFieldCard = card;
        card->node().position = playerData->selectFieldCardPos;
        card->SetClickable(false);
    }
}

bool MoveManager::CanChoose(const FieldCard& card) const {
    return waitingForChoice && !leaving && card.node().parent() == fieldCards[0];
}

// The field from its entry to the screen change that ends it. The story (after a boss battle,
// say) or the banner opens it; each hand-back then advances the rows to the next choice.
platform::Sequence MoveManager::Walk() {
    if (playerData->eventKey.empty())
        ShowMapName();
    else
        StartDialogue(playerData->eventKey, [this] { ShowMapName(); });
    for (;;) {
        co_await WaitForHandBack();
        co_await AdvanceRows();
        // A hand-back while the player chooses (a script's) advances the rows once more.
        while (!chosen && !handedBack) co_await wake;
        if (!chosen) continue;
        const FieldEvent event = *std::exchange(chosen, std::nullopt);
        TakeStep();
        co_await Event(event);
    }
}

// A hand-back may come while the walk is still starting what hands back (a scene that ends at
// once): it is kept until the walk gets here.
platform::Sequence MoveManager::WaitForHandBack() {
    while (!handedBack) co_await wake;
    handedBack = false;
}

platform::Sequence MoveManager::AdvanceRows() {
    ++progress;
    advancing = true;
    waitingForChoice = false;
    co_await platform::Wait(1);
    if (selectFieldCard) selectFieldCard->node().Destroy();
    selectFieldCard = nullptr;
    co_await platform::Wait(0.1f);
    AdvanceFieldCard();
}

void MoveManager::Move(int _eventType, int _eventID, int _eventEffect) {
    if (!waitingForChoice || leaving) return;
    chosen = FieldEvent{_eventType, _eventID, _eventEffect};
    wake.Resume();
}

// The chosen card stays as the player's place, the rest of the front row goes, and the
// conditions tick.
void MoveManager::TakeStep() {
    waitingForChoice = false;
    MoveSEPlay();
    zerolayoutGroup->layoutEnabled = false;
    for (FieldCard* card : CardsOf(0)) {
        if (!card->isSelectedFieldCard) {
            card->node().Destroy();
            continue;
        }
        selectFieldCard = card;
        card->SetClickable(false);
        playerPosX = card->cardNumber;
        playerPosY = playerPosY + 1 > mapManager->h ? 0 : playerPosY + 1;
        playerData->PlayerPosX(playerPosX);
        playerData->playerPosY = playerPosY;
    }
    playerData->UpdateConsitions();
    PoisonCheck();
    DarknessCheck();
    if (playerStatus) playerStatus->LoadPlayerData();
    mapSlider->value = static_cast<float>(playerPosY);
    CharacterPosImage(playerPosX);
}

float MoveManager::CharacterPosImage(int _posX) {
    const float x = MarkerX(_posX);
    characterPos->position = {x, kMarkerY};
    MoveArea area;
    if (MoveAreaFor(_posX, area)) {
        moveArea->size = area.size;
        moveArea->position = area.position;
    }
    for (int i = 0; i < kColumns; ++i) moveIcons[static_cast<std::size_t>(i)]->color.a = Reachable(_posX, i) ? 1.0f : 0.0f;
    return x;
}

void MoveManager::PoisonCheck() {
    if (playerData->conditionList[content::SlotOf(content::Condition::Poison)] < 1) return;
    poisonAlert->SetActive(true);
    playerData->hp = std::min(playerData->maxHP, playerData->hp - playerData->hp / 10);
}

void MoveManager::DarknessCheck() {
    const auto alphas = DarknessAlphas(playerData->conditionList[content::SlotOf(content::Condition::Darkness)] >= 1);
    for (std::size_t i = 0; i < maskObj.size(); ++i) maskObj[i]->color.a = alphas[i];
}

// The chosen card's event. It ends where the field hands over: to a panel or a scene (which
// hand back), or to another screen.
platform::Sequence MoveManager::Event(FieldEvent event) {
    Announce(event);
    switch (event.type) {
        case kMonster:
            if (event.effect <= 1 || Flagged(event.id))
                co_await Leave("Battle");
            else  // the story starts one of the battles
                StartDialogue(TalkName(event.id), [this] { LeaveFor("Battle"); });
            break;
        case kTreasure:
            FindTreasure(event.id);
            co_await ShowEvent();
            break;
        case kBuff:
        case kTrap: co_await ShowEvent(); break;
        case kEvent: StartDialogue(TalkName(event.id), [this] { HandBack(); }); break;
        case kNextFloor:
            playerData->dungeonFloor += 1;
            co_await Leave("Field");
            break;
        case kPreviousFloor:
            playerData->dungeonFloor -= 1;
            co_await Leave("Field");
            break;
        case kEscape: co_await Leave("Menu"); break;
        case kWarp:
            MapChange(event.id);
            playerData->dungeonFloor = event.effect;
            co_await Leave("Field");
            break;
        default: HandBack(); break;  // nothing happens: the rows advance
    }
}

// What every event does first: the panel and the battle read the event from here.
void MoveManager::Announce(const FieldEvent& event) {
    fieldInfoPanel->eventType = event.type;
    fieldInfoPanel->eventEffect = event.effect;
    playerData->id = event.id;
    playerData->effectType = event.effect;
}

void MoveManager::FindTreasure(int id) {
    if (soundManager) soundManager->ItemGet();
    fieldInfoPanel->eventID = id;
}

// A story's gift: the treasure panel as for a treasure card, handing back to the walk.
void MoveManager::OfferTreasure(int id) {
    Announce({kTreasure, id, 2});
    FindTreasure(id);
    StartSequence(ShowEvent());
}

platform::Sequence MoveManager::ShowEvent() {
    ++progress;
    co_await platform::Wait(0.5f);
    fieldInfoPanel->node().SetActive(true);
    fieldInfoPanel->ShowEvent();
}

void MoveManager::FieldEventOff() {
    fieldInfoPanel->node().SetActive(false);
    HandBack();
}

// A second hand-back while the rows are already on their way (the banner's end and a script's
// FieldEventOff, say) would advance them twice.
void MoveManager::HandBack() {
    if (advancing || leaving) return;
    handedBack = true;
    wake.Resume();
}

void MoveManager::AdvanceFieldCard() {
    zerolayoutGroup->layoutEnabled = true;
    for (int holder = 1; holder < kRowHolders; ++holder)
        for (FieldCard* card : CardsOf(holder)) {
            card->node().SetParent(*fieldCards[static_cast<std::size_t>(holder - 1)]);
            card->node().scale = kRowScale[static_cast<std::size_t>(holder - 1)];
            card->SetShade(kShadeAhead);
            if (holder == 1)
                card->SetClickable(Reachable(playerPosX, card->cardNumber) && card->fieldTypeNum != kWall);
        }
    depth = playerPosY + kRowHolders;
    if (depth > mapManager->h) depth -= mapManager->h + 1;
    CreateRow(kRowHolders - 1, depth);
    advancing = false;
    waitingForChoice = true;
}

void MoveManager::Blackout() {
    antenAnim->SetActive(true);
    if (auto* animator = antenAnim->GetComponent<platform::Animator>()) animator->SetBool("Anten", true);
    if (soundManager) soundManager->Warp();
}

// Leaving on a script's or a button's word, while the walk waits for a hand-back or a choice.
void MoveManager::LeaveFor(std::string screen) {
    if (leaving) return;
    StartSequence(Leave(std::move(screen)));
}

// A battle starts after a moment; any other screen behind the blackout.
platform::Sequence MoveManager::Leave(std::string screen) {
    leaving = true;
    ++progress;
    waitingForChoice = false;
    if (screen != "Battle") Blackout();
    co_await platform::Wait(1);
    engine().LoadScreen(screen);
}

void MoveManager::MapChange(int _dungeonID) { playerData->dungeonName = WarpTarget(_dungeonID); }

void MoveManager::QuickReturn() {
    if (leaving) return;
    playerData->eventKey.clear();
    if (returnPanel) returnPanel->SetActive(false);
    if (advertising) advertising->interstitialShow();
    LeaveFor("Menu");
}

void MoveManager::Warp() { LeaveFor("Menu"); }

void MoveManager::ShowMapName() {
    ++progress;
    if (mapNameView->activeSelf()) return;  // already on its way to the first choice
    mapNameView->SetActive(true);
    StartSequence(MapNameSequence());
}

// The floor's name, then its first choice. Only a clip that has played out opens it: one
// hidden on the way opens nothing, one shown again is waited for by its own ShowMapName.
platform::Sequence MoveManager::MapNameSequence() {
    auto& banner = *mapNameView->GetComponent<platform::Animator>();
    co_await platform::ClipEnd(banner);
    if (!mapNameView->ActiveInHierarchy() || banner.IsPlaying()) co_return;
    mapNameView->SetActive(false);
    FieldEventOff();
}

void MoveManager::TalkEventStart(const std::string& eventTalk) {
    if (dialogue) dialogue->StartDialogue(eventTalk);
}

// A story the dialogue has no scene for must not leave the field waiting for ever: when the
// message starts nothing and moves nothing on, the field carries on as the scene would have.
void MoveManager::StartDialogue(const std::string& message, std::function<void()> whenNoScene) {
    const int before = progress;
    if (dialogue) dialogue->StartDialogue(message);
    if ((!dialogue || !dialogue->IsDialogueRunning()) && progress == before && whenNoScene) whenNoScene();
}

std::string MoveManager::TalkName(int talkID) const {
    if (!talkDatabase || talkID < 0 || static_cast<std::size_t>(talkID) >= talkDatabase->talk.size()) return "";
    return talkDatabase->talk[static_cast<std::size_t>(talkID)].talkName;
}

bool MoveManager::Flagged(int id) const {
    if (!gameData) return false;
    const auto& flags = gameData->profile.eventFlagList;
    return std::find(flags.begin(), flags.end(), id) != flags.end();
}

void MoveManager::HandViewOff() { handView->SetActive(false); }
void MoveManager::HandViewOn() { handView->SetActive(true); }
void MoveManager::SetEventKey(const std::string& _eventName) { playerData->eventKey = _eventName; }
void MoveManager::SetEventkey_shoukai() { playerData->eventKey = "紹介"; }
void MoveManager::ResetEventKey() { playerData->eventKey.clear(); }

void MoveManager::RecordFlag() {
    if (gameData) gameData->profile.eventFlagList.push_back(playerData->id);
}

void MoveManager::GetCapture() { OfferTreasure(2); }

void MoveManager::GetActionCard(int id) {
    const auto* table = content::ActionCardDatabase::instance;
    if (!table || id < 0 || static_cast<std::size_t>(id) >= table->cards.size()) return FieldEventOff();
    OfferTreasure(id);
}

void MoveManager::EventBattle() {
    playerData->id = 0;
    NamedBattle("暴力反対");
}

void MoveManager::NamedBattle(const std::string& eventKey) {
    playerData->eventKey = eventKey;
    LeaveFor("Battle");
}

void MoveManager::MoveSEPlay() {
    auto& channel = engine().backend().EffectChannel();
    channel.SetClip(engine().resources().LoadAudio("Sound/Draw"));
    channel.Play();
}

void MoveManager::CreateHandCard() {
    handArea->DestroyChildren();
    // Named by their place in the deck, so that scripts can tap one.
    int index = 0;
    for (auto& card : playerData->battleDeck)
        FieldBattleCardObj::Build(*handArea, *card, *mapManager).node().name = "fieldBattleCardObj" + std::to_string(index++);
}

void MoveManager::UseFieldItemCard(content::BattleCard& card) {
    if (OnlyHeals(card.id) && playerData->hp >= playerData->maxHP) {
        // The detail panel would hide the message; the card stays in the deck.
        if (cardInfoPanel) cardInfoPanel->ClosePanel();
        useItemPanel->ShowFullHp();
        return;
    }
    const bool bleeding = playerData->conditionList[content::SlotOf(content::Condition::Bleeding)] > 0;
    const int heal = UseFieldItem(*playerData, card.id, bleeding ? 0 : card.heal);
    if (soundManager) soundManager->Heal();
    if (playerStatus) {
        playerStatus->LoadPlayerData();
        playerStatus->LoadHandCoolTime();
    }
    useItemPanel->ShowInfo(card.id, heal);
    card.useCount += 1;
    if (card.useCount == card.maxUseCount) RemoveFromDeck(card);
    CreateHandCard();
    if (cardInfoPanel) {
        if (cardInfoPanel->deckListPanel && cardInfoPanel->deckListPanel->IsShown()) cardInfoPanel->deckListPanel->LoadDeck();
        cardInfoPanel->battleCard = nullptr;
        cardInfoPanel->ClosePanel();
    }
    treasureInfoPanel->RecheckIfShown();
}

void MoveManager::RemoveFromDeck(content::BattleCard& card) {
    auto& deck = playerData->battleDeck;
    auto it = std::find_if(deck.begin(), deck.end(), [&](const auto& held) { return held.get() == &card; });
    if (it == deck.end()) return;
    removedCards.push_back(std::move(*it));
    deck.erase(it);
    playerData->DeckCostCheck();
}

nlohmann::ordered_json MoveManager::StateJson() const {
    nlohmann::ordered_json j;
    j["dungeon"] = playerData->dungeonName;
    j["floor"] = playerData->dungeonFloor;
    j["position"] = {{"x", playerPosX}, {"y", playerPosY}};
    j["depth"] = depth;
    j["h"] = mapManager->h;
    j["waitingForChoice"] = waitingForChoice;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int holder = 0; holder < kRowHolders; ++holder) {
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        for (const FieldCard* card : CardsOf(holder))
            row.push_back({{"column", card->cardNumber},
                           {"fieldType", card->fieldTypeNum},
                           {"eventID", card->eventID},
                           {"eventEffect", card->eventEffect},
                           {"hidden", card->randomFlag},
                           {"clickable", card->Clickable()}});
        rows.push_back(std::move(row));
    }
    j["rows"] = std::move(rows);
    nlohmann::ordered_json panels = nlohmann::ordered_json::array();
    const auto shown = [&](const char* name, const platform::Node* node) {
        if (node && node->ActiveInHierarchy()) panels.push_back(name);
    };
    shown("fieldInfoPanel", &fieldInfoPanel->node());
    shown("treasureInfoPanel", &treasureInfoPanel->node());
    shown("useItemPanel", &useItemPanel->node());
    shown("mapNameView", mapNameView);
    shown("returnPanel", returnPanel);
    j["panels"] = std::move(panels);
    return j;
}

}  // namespace field
