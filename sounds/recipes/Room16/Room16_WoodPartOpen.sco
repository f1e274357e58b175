i "ratchet" 0   .2  -17 1400 30 50 ; the rod draws back
i "metal"   .22 .08 -11 1200       ; the catch lets go
i "creak"   .32 .4  -14 380 60 130 ; the lid rises
i "wood"    .74 .1  -10 340        ; and falls against the drawer
