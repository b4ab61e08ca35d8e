#pragma once

namespace quillby {

/// The bridge to the Java host. A call that the host cannot take, or that finds no host, is skipped.
class demoClass {
 public:
  demoClass() = delete;

  /// The host's cross-promotion button.
  static void ZelkPromotion_ShowMoreButton();
  static void ZelkPromotion_HideMoreButton();
  static void ZelkPromotion_ShowHomeScreenPopup();

  /// Stores, and tells the host, whether the title is showing.
  static void setMainScreen(bool showing);
  static bool isMainScreenTrue();

  /// The back key on the title is the host's to act on.
  static void passBackKey();

  /// Asks the host for a full-screen advertisement, or for a banner.
  static void Full_Ad_Show();
  static void ShowBanner();

  static void setMultiTouchOn(bool on);
  static void My_LanguageCodeIs(int code);

  // The places where a shop and sharing would be called. The host has neither.
  static void Coin_check() {}
  static void Open_Share_Sheet() {}
  static void Open_Share_SheetFB() {}
  static void FacebookResetValue() {}
  static bool FacebookShareOrNot() { return false; }
};

}  // namespace quillby
