{"promo_set": [
  {"app_bundle": "com.kelvo.cars", "app_alias": "com.kelvo.cars", "app_name": "Kelvo Cars", "app_weight": 3, "icon_url": "{server}/icons/com.kelvo.cars.png"},
  {"app_bundle": "com.kelvo.boats", "app_alias": "com.kelvo.boats", "app_name": "Kelvo Boats", "app_weight": 2, "icon_url": "{server}/icons/com.kelvo.boats.png"},
  {"app_bundle": "com.kelvo.planes", "app_alias": "com.kelvo.planes", "app_name": "Kelvo Planes", "app_weight": 1, "icon_url": "{server}/icons/com.kelvo.planes.png"},
  {"app_bundle": "com.kelvo.zoo", "app_alias": "com.kelvo.zoo", "app_name": "Kelvo Zoo", "app_weight": 1, "icon_url": "{server}/icons/com.kelvo.zoo.png"},
  {"app_bundle": "com.kelvo.bomsel", "app_alias": "com.kelvo.bomsel", "app_name": "Bomsel", "app_weight": 5, "icon_url": "{server}/icons/com.kelvo.cars.png"}
], "pub": "Kelvo Games"}
