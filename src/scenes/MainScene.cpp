/*
 * Builds the main scene as a list of steps, so that the work can be spread over frames. The steps
 * share one MainSceneParts: the first stores the scene, the art, the session, the loading cover
 * and the managers, later ones fill the screens and add the overlay canvases, and Finish connects
 * it all and starts the scene. The order matters, because later steps look up screens, texts and
 * managers that earlier ones stored. The overlays built here are root canvases whose sorting
 * orders decide what covers what.
 */
#include "scenes/MainScene.h"

#include <memory>

#include "menus/ScreenManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "menus/ScreenNumbers.h"
#include "play/GameManager.h"
#include "save/SaveFailureNotice.h"
#include "save/PlayerWallet.h"
#include "ads/AdManager.h"
#include "ads/AdScreen.h"
#include "scenes/AdOverlay.h"
#include "scenes/GameAssets.h"
#include "scenes/GameContent.h"
#include "scenes/GameLevelScreen.h"
#include "scenes/GameSession.h"
#include "scenes/GarageScreen.h"
#include "scenes/GamePanels.h"
#include "scenes/HowToPlayScreen.h"
#include "scenes/LevelSelectScreen.h"
#include "scenes/LevelShelf.h"
#include "scenes/MainMenuScreen.h"
#include "scenes/MainSceneManagers.h"
#include "scenes/MainSceneParts.h"
#include "scenes/PanelAnimations.h"
#include "menus/ClearOfNeighbours.h"
#include "menus/ShowOnScreens.h"
#include "garage/CustomizationManager.h"
#include "garage/TokenOffer.h"
#include "engine/ui/UIImage.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UiFactory.h"

namespace mr {

namespace {
// Listed by screen number. BuildScreens adds the objects in this order and other code picks them
// by number, so a name out of place would label another screen's object.
constexpr const char* kScreenNames[kScreenCount] = {"MainMenu", "HowToPlay", "Garage", "LevelSelect", "GameLevel",
                                                    "Settings"};
// The screens draw at 0, the wallet bar at 5, the loading cover at 10 and the save notice at 20,
// so the cover hides the bar but not the notice.
constexpr int kScreenLoadOrder = 10;
constexpr int kWalletOrder = 5;
constexpr int kNoticeOrder = 20;
constexpr Color kAffordable = Color::Hex(0x0b1216, 0.6f);   // the bars behind the balance and the cost

// A root canvas drawn in `order`.
GameObject& CanvasRoot(Scene& scene, const std::string& name, int order) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<Canvas>().sortingOrder = order;
    root.AddComponent<RectTransform>();
    return root;
}
}  // namespace

std::vector<SceneBuild::Step> MainScene::Steps(const ContentFolder& content) {
    // Each scene step holds this pointer, so the parts live as long as the steps that need them.
    auto parts = std::make_shared<MainSceneParts>();
    parts->folder = content;
    // The art and sounds not made yet come first, a part a frame; then the scene itself.
    std::vector<SceneBuild::Step> steps = GameAssets::Steps();
    std::vector<SceneBuild::Step> scene = {
        [parts](Scene& scene) {
            parts->scene = &scene;
            parts->content = &GameContent::Get();
            parts->art = &GameAssets::Sprites();
            // Has to exist before BuildScreenLoad, which stores the ScreenManager in it.
            parts->session = &scene.CreateObject("Session").AddComponent<GameSession>();
            BuildScreenLoad(*parts);
            MainSceneManagers::Build(*parts);
        },
        [parts](Scene&) { BuildScreens(*parts); },
        [parts](Scene&) {
            UiFactory ui(*parts->art);
            LevelSelectScreen::Build(*parts, ui, *parts->screens[kLevelSelectScreen]);
        },
        [parts](Scene&) {
            UiFactory ui(*parts->art);
            GameLevelScreen::Build(*parts, ui, *parts->screens[kGameLevelScreen]);
            GamePanels::Build(*parts, ui, *parts->screens[kGameLevelScreen]);
        },
        [parts](Scene& scene) {
            // The garage comes first: BuildWalletBar looks up its title and hearts by path.
            BuildGarage(*parts);
            BuildWalletBar(*parts);
            BuildSaveNotice(*parts);
            // The manager's pointer alone is captured, so the callback does not keep the whole
            // MainSceneParts alive.
            AdManager* ads = parts->session->ads;
            AdOverlay::Build(scene).rewardText = [ads] { return ads->RewardText(); };
        },
        [parts](Scene&) { Finish(*parts); },
    };
    steps.insert(steps.end(), scene.begin(), scene.end());
    return steps;
}

void MainScene::BuildScreenLoad(MainSceneParts& parts) {
    GameObject& root = CanvasRoot(*parts.scene, "ScreenLoad", kScreenLoadOrder);
    UiFactory ui(*parts.art);
    GameObject& cover = UiFactory::Stretched(root, "Cover");
    ui.Image(cover, "", Color::Hex(0x101a20), true);
    cover.AddComponent<CanvasGroup>();
    GameObject& logo = UiFactory::Rect(cover, "Logo", {0.5f, 0.5f}, {0, 60}, {640, 250});
    ui.Image(logo, "ui_logo");
    logo.AddComponent<CanvasGroup>();
    GameObject& loading = UiFactory::Rect(cover, "Loading", {0.5f, 0.5f}, {0, -140}, {800, 90});
    UiFactory::Text(loading, "Loading...", 56, true, UIText::Align::Center, UiFactory::kAccent);
    loading.AddComponent<CanvasGroup>();
    // The cover starts hidden, while the Animator and the ScreenManager sit on the root, which
    // stays active.
    cover.SetActive(false);
    auto& animator = root.AddComponent<Animator>();
    ScreenManager& screens = root.AddComponent<ScreenManager>();
    // The three callbacks tie the screen change to the transition, so the ScreenManager has to be
    // added before the controller is made.
    animator.controller = PanelAnimations::LoadingTransition({CallWhileEnabled(screens, &ScreenManager::ShowNextScreen),
                                                              CallWhileEnabled(screens, &ScreenManager::TimeStartLevel),
                                                              CallWhileEnabled(screens, &ScreenManager::EndStartLevel)});
    // Runs on real time, so the transition still plays while the game's time is stopped.
    animator.unscaledTime = true;
    parts.session->screens = &screens;
    parts.session->screens->screenLoad = &animator;
}

void MainScene::BuildScreens(MainSceneParts& parts) {
    GameObject& root = CanvasRoot(*parts.scene, "Screens", 0);
    parts.screensRoot = &root;
    // The screens are all made before the first is filled. Those not built below get their content
    // in later steps, which find them by index in `parts.screens`.
    for (const char* name : kScreenNames) parts.screens.push_back(&UiFactory::Stretched(root, name));
    UiFactory ui(*parts.art);
    MainMenuScreen::Build(parts, ui, *parts.screens[kMainMenuScreen]);
    HowToPlayScreen::Build(parts, ui, *parts.screens[kHowToPlayScreen]);
    parts.settingsMenu = &SettingsScreen::Build(parts, ui, *parts.screens[SettingsScreen::kNumber]);
}

void MainScene::BuildGarage(MainSceneParts& parts) {
    parts.session->garage = GarageScreen::Build(parts, *parts.screens[kGarageScreen]);
    parts.session->garageScreen = parts.screens[kGarageScreen];
}

void MainScene::BuildSaveNotice(MainSceneParts& parts) {
    UiFactory ui(*parts.art);
    GameObject& root = CanvasRoot(*parts.scene, "SaveNotice", kNoticeOrder);
    GameObject& banner = UiFactory::Rect(root, "Banner", {0.5f, 0}, {0, 80}, {900, 90});
    ui.PanelImage(banner, Color::Hex(0x5a1e1e, 0.95f));
    UiFactory::Text(UiFactory::Rect(banner, "Text", {0.5f, 0.5f}, {0, 0}, {860, 80}), SaveFailureNotice::kText, 44, true,
                    UIText::Align::Center, UiFactory::kInk);
    // The component sits on the root, apart from the banner it is given to work on.
    root.AddComponent<SaveFailureNotice>().banner = &banner;
}

void MainScene::BuildWalletBar(MainSceneParts& parts) {
    UiFactory ui(*parts.art);
    GameObject& root = CanvasRoot(*parts.scene, "WalletBar", kWalletOrder);
    // With its left edge at 230 and a width of 330 the bar ends at 560. The price box below starts
    // at 580, 20 units further on, and ends at 820.
    GameObject& bar = UiFactory::Rect(root, "Bar", {0, 1}, {230, -85}, {330, 100}, {0, 0.5f});
    ui.PanelImage(bar, kAffordable);
    ui.Icon(bar, "Token", "ui_token", {0, 0.5f}, {55, 0}, 76);
    GameObject& tokens = UiFactory::Rect(bar, "Tokens", {0, 0.5f}, {105, 0}, {215, 90}, {0, 0.5f});
    parts.tokensText = &UiFactory::Text(tokens, "0", 56, true, UIText::Align::Left, UiFactory::kAccent);
    auto& follow = root.AddComponent<ShowOnScreens>();
    follow.screens = {parts.screens[kGarageScreen], parts.screens[kLevelSelectScreen]};
    follow.bar = &bar;

    // An object of its own under the same canvas, because the price follows other conditions than
    // the balance: the garage alone, and a further test.
    GameObject& priceRoot = root.AddChild("PriceOverlay");
    priceRoot.AddComponent<RectTransform>().Stretch();
    GameObject& price = UiFactory::Rect(priceRoot, "Price", {0, 1}, {580, -85}, {240, 100}, {0, 0.5f});
    UIImage& priceBox = ui.PanelImage(price, kAffordable);
    UiFactory::Text(UiFactory::Rect(price, "Label", {0, 0.5f}, {15, 0}, {90, 90}, {0, 0.5f}), "Cost", 40, false,
                    UIText::Align::Left);
    GameObject& amount = UiFactory::Rect(price, "Amount", {0, 0.5f}, {100, 0}, {135, 90}, {0, 0.5f});
    parts.priceText = &UiFactory::Text(amount, "0", 52, true, UIText::Align::Left);
    auto& followPrice = priceRoot.AddComponent<ShowOnScreens>();
    followPrice.screens = {parts.screens[kGarageScreen]};
    followPrice.bar = &price;
    // The customization total shows beside the balance while the customization window is open,
    // red while the balance falls short of it.
    CustomizationManager* custom = parts.session->customization;
    // A missing manager or window counts as closed.
    followPrice.also = [custom] { return custom && custom->Customize_window && custom->Customize_window->IsInState("Open"); };
    auto& cost = price.AddComponent<TokenOffer>();
    cost.price = [custom] { return custom ? custom->countBuyItems : 0; };
    cost.wallet = parts.session->wallet;
    cost.body = &priceBox;
    cost.usable = kAffordable;
    cost.unavailable = Color::Hex(0x8a2a2a, 0.9f);

    // The paths name objects inside screens that earlier steps filled. If a title is not found,
    // KeepTitleClear does nothing. The price box is a neighbour in the garage alone, the one
    // screen it is set to show on.
    KeepTitleClear(parts.screens[kLevelSelectScreen]->FindPath("Header/Title"),
                   {&bar, parts.screens[kLevelSelectScreen]->FindPath("Header/Hearts"),
                    parts.screens[kLevelSelectScreen]->FindPath("Header/LifeAdButton")});
    KeepTitleClear(parts.screens[kGarageScreen]->FindPath("GarageControls/Title"),
                   {&bar, &price, parts.screens[kGarageScreen]->FindPath("GarageControls/Hearts")});
}

void MainScene::KeepTitleClear(GameObject* title, std::vector<GameObject*> neighbours) {
    if (!title) return;
    auto& clear = title->AddComponent<ClearOfNeighbours>();
    clear.text = title->GetComponent<UIText>();
    clear.neighbours = std::move(neighbours);
}

void MainScene::Finish(MainSceneParts& parts) {
    ScreenManager& navigation = *parts.session->screens;
    navigation.screens = parts.screens;
    navigation.nextScreen = 0;
    std::shared_ptr<LevelShelf> shelf = parts.levelShelf;
    // The callback shares ownership of the shelf, so the shelf outlives the build steps and their
    // parts. It gives false for a level that cannot be built.
    navigation.prepareLevel = [shelf](int index) { return shelf->Prepare(index); };

    GameManager& game = *parts.session->game;
    // Both texts come from BuildWalletBar, one reason why Finish is the last step.
    game.countTokensText = parts.tokensText;
    game.countBuyItemsText = parts.priceText;
    game.currentChapter = 0;

    // Called once the fields above are set and before Begin, so the creation handlers run with the
    // session already connected.
    parts.session->Connect();
    // Every creation handler runs with all screens on (the managers that others reach register
    // there); then only the main menu stays shown.
    parts.scene->Begin();
    // Starts at 1 to leave screen 0, the main menu, on.
    for (size_t i = 1; i < parts.screens.size(); ++i) parts.screens[i]->SetActive(false);
}

}  // namespace mr
