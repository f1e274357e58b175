i "swish"   0   .22 -14 2600 1400 ; the card slides over the page
i "crackle" .05 .18 -20 3200 80
i "thud"    .26 .08 -17 200       ; and is patted flat
