; level -24
i "scrape"  0   .13 -11 1700 2300 ; two short cuts
i "scrape"  .17 .15 -12 1900 1400
i "crackle" .26 .15 -22 2800 60   ; crumbs of clay
