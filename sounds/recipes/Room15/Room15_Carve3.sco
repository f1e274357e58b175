; level -24
i "grind"   0   .2  -16 420       ; the blade digs in
i "scrape"  .06 .24 -11 2200 1200 ; and is drawn back
i "crackle" .24 .16 -21 2100 80   ; crumbs of clay
