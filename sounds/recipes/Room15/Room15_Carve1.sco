; level -24
i "scrape"  0   .26 -11 1300 2100 ; one long cut
i "crackle" .18 .18 -21 2400 70   ; crumbs of clay
