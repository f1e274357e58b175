; The star: the D on which the tune comes to rest.
i "wood"   0    .03 -24 900 ; the pick
i "guitar" 0    3   -8  62
i "guitar" .015 3   -15 50
