{"Banner": [{"net": "AdMob", "label": "High", "settings": ""}],
 "Interstitial": [{"net": "Vungle", "label": "", "settings": ""}, {"net": "AdMob", "label": "High", "settings": ""}],
 "Rewarded": [{"net": "AdMobRewarded", "label": "", "settings": ""}],
 "Location": "DE"}
